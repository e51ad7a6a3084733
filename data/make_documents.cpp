// Builds the viewer's documents from their readable sources: each SOURCE is
// written into OUTDIR under its own file name, as code page 437 with CR LF
// line ends and a final 1Ah. Nothing is written unless every source is sound.
//
//   make_documents OUTDIR SOURCE...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "data/document_text.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& why) {
  std::cerr << "make_documents: " << why << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: make_documents OUTDIR SOURCE...");
  std::vector<std::string> made;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) return Fail(std::string("cannot read ") + argv[i]);
    std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    documents::Converted doc = documents::ConvertDocument(source);
    if (!doc.error.empty()) return Fail(std::string(argv[i]) + ": " + doc.error);
    made.push_back(std::move(doc.bytes));
  }
  for (int i = 2; i < argc; ++i) {
    fs::path target = fs::path(argv[1]) / fs::path(argv[i]).filename();
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(made[i - 2].data(), std::streamsize(made[i - 2].size()));
    if (!out.flush()) return Fail("cannot write " + target.string());
  }
  return 0;
}
