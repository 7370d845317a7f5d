#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Setup.h"
#include "core/SetupImage.h"

namespace k9r {

// The setup being edited, with its history: the one place that owns it.
// Front ends change it only inside a user action (RunUserAction); an action
// that changed the setup is one step that Undo takes back and Redo brings
// again, however many cells and texts it touched. A run of key presses
// that type into one text of the setup (a company name, a remark) is one
// step, as in any editor: one undo takes back the word, not its last
// letter. The document also knows whether the setup is saved.
class SetupDocument {
 public:
  static constexpr std::size_t kStepLimit = 100;

  enum class Input { Other, Typing };

  // What a front end shows beside the setup at one moment (a list's
  // selection, a frame shown), kept with each step so that Undo shows the
  // setup again as it was shown.
  class View {
   public:
    virtual ~View() = default;
  };
  using ViewTaker = std::function<std::shared_ptr<const View>()>;
  // Called after Undo or Redo put a step's setup in place, with the view
  // the step kept (nullptr when the front end kept none).
  using ViewShower = std::function<void(const View*)>;

  SetupDocument() = default;
  SetupDocument(const SetupDocument&) = delete;
  SetupDocument& operator=(const SetupDocument&) = delete;

  const Setup& Current() const { return setup_; }
  // For the views that edit the setup in place (the cells, the text
  // fields); what they change inside a user action is that action's step.
  Setup& Editable() { return setup_; }
  // The cells of the setup, read and written as bytes and bits.
  SetupImage& Image() { return image_; }

  void SetView(ViewTaker take, ViewShower show);
  // Hears when Undo or Redo become possible or impossible.
  void SetHistoryObserver(std::function<void()> observer) { historyObserver_ = std::move(observer); }

  // Runs one action of the user. When it changed the setup, the setup as
  // it was before becomes the step to undo and nothing is left to redo. An
  // action inside another one is part of it.
  void RunUserAction(const std::function<void()>& action, Input input = Input::Other);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // Puts back the setup as it was before the last step (or after the step
  // undone last); false when there is none.
  bool Undo();
  bool Redo();

  // The setup as it stands becomes the saved one.
  void MarkSaved();
  // The settings block as it stands becomes saved; the contact fields and
  // remarks, which no unit holds, keep their saved state.
  void MarkSettingsSaved();
  // False until the first MarkSaved.
  bool TracksSaving() const { return saved_.has_value(); }
  // Whether what a setup file keeps differs from the saved setup.
  bool Changed() const;
  // While a read replaces the setup nothing counts as changed: the setup
  // then is neither the old one nor yet the unit's.
  void SetReplacing(bool replacing) { replacing_ = replacing; }

 private:
  struct Step {
    Setup setup;
    std::shared_ptr<const View> view;
  };
  using Steps = std::deque<Step>;

  Step TakeStep() const;
  // Shows `from`'s newest step and keeps the setup as it stands on `to`.
  bool Move(Steps& from, Steps& to);
  static void Keep(Steps& steps, Step step);
  void TellHistoryChanged() const;

  Setup setup_;
  SetupImage image_{setup_};
  ViewTaker takeView_;
  ViewShower showView_;
  std::function<void()> historyObserver_;
  Steps undo_;
  Steps redo_;
  int depth_ = 0;
  // The text of the setup the last step typed into, while the user goes
  // on typing there.
  std::optional<std::string> typingInto_;
  // An undo or redo inside the running action: the action is no step.
  bool moved_ = false;
  std::optional<Setup> saved_;
  bool replacing_ = false;
};

}  // namespace k9r
