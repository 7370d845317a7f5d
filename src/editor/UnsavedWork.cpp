#include "editor/UnsavedWork.h"

#include "core/ByteMap.h"
#include "editor/ControlText.h"
#include "editor/MainWindow.h"
#include "editor/SetupFileCommands.h"
#include "files/ImageLine.h"
#include "files/SetupFile.h"

namespace k9r {

std::vector<std::string> UnsavedWork::Content() const {
  std::vector<std::string> content;
  for (int i = 0; i < kImageFileCellCount; ++i) content.push_back(window_.Image().CellText(bytemap::kFirstUpperCell + i));
  for (const MainFileFieldLine& entry : kMainFileFieldLines) {
    content.push_back(ControlText(window_.Controls(), entry.field));
  }
  for (const char* remark : {"DISTRIBUTOR_REMARK", "USER_REMARK"}) {
    content.push_back(ControlText(window_.Controls(), remark));
  }
  return content;
}

void UnsavedWork::MarkSaved() { saved_ = Content(); }

bool UnsavedWork::Changed() const { return Tracking() && !replacing_ && Content() != saved_; }

bool UnsavedWork::MayReplace() {
  if (!Changed()) return true;
  const MessageAnswer answer =
      window_.Ui().ShowMessage(MessageIcon::Warning, window_.Ui().Translate(" K9R Message"),
                               window_.Ui().Translate("The setup has changed since it was last read, loaded or saved.\n\n"
                                                      "Save the changes first?"),
                               MessageButtons::SaveDiscardCancel);
  if (answer == MessageAnswer::Discard) return true;
  return answer == MessageAnswer::Save && SaveSetupAs(window_);
}

}  // namespace k9r
