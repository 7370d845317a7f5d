#pragma once

namespace k9r {

class MainWindow;

// Whether the window's setup (the settings cells, the contact fields and
// the remarks) has changed since it was last read, loaded or saved, as the
// setup document knows it, and the question before that work is replaced.
class UnsavedWork {
 public:
  explicit UnsavedWork(MainWindow& window) : window_(window) {}

  // What the window shows now becomes the saved state.
  void MarkSaved();
  // The settings cells as they stand become saved; the contact fields and
  // remarks, which no unit holds, keep their saved state.
  void MarkSettingsSaved();
  // False until the first MarkSaved: the window has not started up.
  bool Tracking() const;
  bool Changed() const;
  // While a read replaces the setup the window counts nothing as changed:
  // what it shows then is neither the old setup nor yet the unit's.
  void SetReplacing(bool replacing);
  // Before the setup is replaced or the program ends: asks whether to save
  // the changes first. True when the work may go: nothing changed, the
  // user saved it or chose to discard it.
  bool MayReplace();

 private:
  MainWindow& window_;
};

}  // namespace k9r
