#pragma once

#include <QGroupBox>
#include <QLabel>

namespace k9r {

// Texts of the window's layout that belong to no control of the model:
// English in the source, shown in the translation in use, and shown again
// when the user chooses another language.
QLabel* OwnWordsLabel(const char* english);
QGroupBox* OwnWordsGroupBox(const char* english);

}  // namespace k9r
