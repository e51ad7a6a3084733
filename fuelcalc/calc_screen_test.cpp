#include "fuelcalc/calc_screen.h"

#include <gtest/gtest.h>

#include "runtime/failure.h"

namespace fuelcalc {
namespace {

TEST(CalcScreen, CentredTextStartsAtFortyLessHalfItsLength) {
  EXPECT_EQ(CentredColumn(std::string(42, 'x')), 19);
  EXPECT_EQ(CentredColumn(std::string(41, 'x')), 20);
  EXPECT_EQ(CentredColumn(""), 40);
}

TEST(CalcScreen, FieldTextConvertsAsTypedAndOverflowFails) {
  NumberField f;
  f.text = " 12.5 ";
  EXPECT_FLOAT_EQ(FieldNumber(f), 12.5f);
  f.text = "";
  EXPECT_EQ(FieldNumber(f), 0.0f);
  f.text = "1E39";  // outside the volume screens, a number beyond single precision fails
  EXPECT_THROW(FieldNumber(f), runtime::Failure);
}

}  // namespace
}  // namespace fuelcalc
