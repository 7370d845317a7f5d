#pragma once

#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

namespace k9r {

class MainWindow;

// The Qt face of the main window model: menus, toolbar, tabs and the cell
// grids, all bound to the model's controls.
class MainWindowView : public QMainWindow {
 public:
  explicit MainWindowView(MainWindow& model, QWidget* parent = nullptr);

  // The tab pages, for the parts of the window that fill them.
  QWidget* TabPage(int tab) const;

  // The window goes where it was when it last closed (kept in the settings
  // files), and keeps its place there for the next start.
  void RestorePlace();
  void KeepPlace() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Another language has other fonts and caption heights: the tabs grow
  // to hold what they show.
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenus();
  // File > Recent, bound to the model's entries.
  void AddRecentMenu(QMenu* fileMenu, char mnemonic);
  void BuildToolbar();
  void BuildTabs();
  void BuildStatusBar();
  void BindWindow();
  // The tabs take the model's size, or more where their content needs it.
  void FitTabsToContent();
  QWidget* BuildCommandFrame();
  void MarkPortsNotFound(QComboBox* list) const;
  // As large as the whole layout, but no larger than the free part of its
  // screen, and within it: what does not fit scrolls.
  void FitOnScreen();
  void RefitWhenFrameChanged();

  MainWindow& model_;
  QTabWidget* tabs_ = nullptr;
  // The position the model gave last; the user may move the window since.
  QPoint modelPosition_{-1, -1};
  QTimer clockTimer_;
  // The title bar and borders the window was last fitted with, and the
  // checks of the frame left after showing.
  QSize fittedDecoration_;
  static constexpr int kFrameChecks = 30;
  static constexpr int kFrameCheckMilliseconds = 100;
  int frameChecksLeft_ = 0;
  QTimer frameWatch_;
};

}  // namespace k9r
