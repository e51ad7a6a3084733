/*
 * Runs a program body inside stack-held state scopes, so nested runs unwind in call order.
 */
#include "screenkit/program_run.h"

#include "runtime/program.h"
#include "screenkit/console.h"
#include "screenkit/field_editor.h"
#include "screenkit/msg_box.h"
#include "screenkit/pick_list.h"

namespace screenkit {

int RunScreenProgram(const std::string& tail, const std::function<void()>& body) {
  ConsoleScope console;
  PickListScope pickList;
  FieldEditorScope editor;
  MsgBoxScope msgBox;
  // The scopes above close in reverse order, only after the body has finished.
  return runtime::RunProgram(tail, body);
}

}  // namespace screenkit
