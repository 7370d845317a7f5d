#include "app/MainWindowView.h"

#include <algorithm>

#include "app/ToolbarCaption.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/Bindings.h"
#include "app/DebugFunctionsTab.h"
#include "app/FunctionTab.h"
#include "app/MemoryGrid.h"
#include "app/ModePanelView.h"
#include "app/QtUserInterface.h"
#include "app/ScreenFit.h"
#include "app/StatusText.h"
#include "app/ToolbarCaption.h"
#include "app/UserInfoPage.h"
#include "editor/MainWindow.h"
#include "editor/PortSelector.h"
#include "editor/SetupFileCommands.h"
#include "editor/SetupFileHistory.h"
#include "editor/StatusLine.h"

namespace k9r {

namespace {

QIcon ToolIcon(const QWidget* window, const std::string& key) {
  static const std::map<std::string, std::pair<const char*, QStyle::StandardPixmap>> kIcons{
      {"Load", {"document-open", QStyle::SP_DialogOpenButton}},
      {"New", {"document-new", QStyle::SP_FileIcon}},
      {"Link", {"network-wired", QStyle::SP_DriveNetIcon}},
      {"Read Setup Data", {"go-down", QStyle::SP_ArrowDown}},
      {"Save", {"document-save", QStyle::SP_DialogSaveButton}},
      {"Write Setup Data", {"go-up", QStyle::SP_ArrowUp}},
      {"Printer", {"document-print", QStyle::SP_FileDialogDetailedView}},
      {"1000h-MEM-TABLE", {"x-office-spreadsheet", QStyle::SP_FileDialogListView}},
      {"1080h-MEM-TABLE", {"x-office-spreadsheet", QStyle::SP_FileDialogListView}},
      {"CLOSE MEM-TABLE", {"window-close", QStyle::SP_DialogCloseButton}},
      {"SPEC_FUNC", {"preferences-system", QStyle::SP_FileDialogInfoView}},
      {"Exit", {"application-exit", QStyle::SP_DialogCancelButton}},
  };
  const auto found = kIcons.find(key);
  if (found == kIcons.end()) return {};
  return QIcon::fromTheme(found->second.first, window->style()->standardIcon(found->second.second));
}

}  // namespace

MainWindowView::MainWindowView(MainWindow& model, QWidget* parent) : QMainWindow(parent), model_(model) {
  // No Close in the title bar: Exit, with its question, is the way out.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  BuildMenus();
  BuildToolbar();
  BuildTabs();
  BuildStatusBar();
  BindWindow();
  // A setup file dropped on the window is loaded.
  setAcceptDrops(true);
  // The model moves the focus (Enter in a contact field); the widget follows.
  model_.SetFocusObserver([this](const std::string& name) {
    if (auto* widget = findChild<QWidget*>(QString::fromStdString(name))) widget->setFocus();
  });
  connect(&clockTimer_, &QTimer::timeout, this, [this] { model_.ShowClockInTitle(std::chrono::system_clock::now()); });
  clockTimer_.start(1000);
  connect(&frameWatch_, &QTimer::timeout, this, [this] { RefitWhenFrameChanged(); });
}

void MainWindowView::BuildMenus() {
  // Menu titles with their entries, each with its Alt key and shortcut; an
  // entry without a name is a separator.
  struct Entry {
    const char* name;
    char mnemonic;
    QKeySequence shortcut;
  };
  const std::vector<std::pair<Entry, std::vector<Entry>>> menus{
      {{"mnufile", 'F', {}},
       {{"mnunew", 'N', QKeySequence::New},
        {"mnuload", 'L', QKeySequence::Open},
        {"mnubackups", 'B', {}},
        {"mnurecent", 'E', {}},
        {},
        {"mnusaveas", 'S', QKeySequence::Save},
        {"mnusaveasnew", 'A', QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {},
        {"mnucomparefile", 'C', {}},
        {"mnucompareunit", 'U', {}},
        {},
        {"mnuprinter", 'P', QKeySequence::Print},
        {"mnureport", 'R', {}},
        {},
        {"mnuexit", 'X', QKeySequence::Quit}}},
      {{"mnuedit", 'E', {}},
       {{"mnuundo", 'U', QKeySequence::Undo}, {"mnuredo", 'R', QKeySequence(Qt::CTRL | Qt::Key_Y)}}},
      {{"mnutools", 'T', {}},
       {{"mmuReadSetupData", 'R', QKeySequence(Qt::Key_F5)},
        {},
        {"mnuWriteSetupData", 'W', {}},
        {},
        {"mnulanguage", 'L', {}},
        {"mnulink", 'K', {}},
        {},
        {"mnuadvanced", 'A', {}}}},
      {{"mnuhelp", 'H', {}}, {{"mnuguide", 'U', QKeySequence(Qt::Key_F1)}}},
      {{"mnuabout", 'A', {}}, {{"mmuVer", 'V', {}}}},
  };
  for (const auto& [title, entries] : menus) {
    QMenu* menu = menuBar()->addMenu(QString());
    BindMenuAction(menu->menuAction(), model_.Menu(title.name), title.mnemonic);
    for (const Entry& entry : entries) {
      if (entry.name == nullptr) {
        menu->addSeparator();
        continue;
      }
      if (std::string_view(entry.name) == "mnurecent") {
        AddRecentMenu(menu, entry.mnemonic);
        continue;
      }
      QAction* action = menu->addAction(QString());
      BindMenuAction(action, model_.Menu(entry.name), entry.mnemonic);
      action->setShortcut(entry.shortcut);
    }
  }
}

void MainWindowView::AddRecentMenu(QMenu* fileMenu, char mnemonic) {
  QMenu* recent = fileMenu->addMenu(QString());
  BindMenuAction(recent->menuAction(), model_.Menu("mnurecent"), mnemonic);
  for (int index = 0; index < SetupFileHistory::kRecentCount; ++index) {
    BindMenuAction(recent->addAction(QString()), model_.Menu(RecentMenuName(index)), static_cast<char>('1' + index));
  }
}

void MainWindowView::BuildToolbar() {
  Toolbar& toolbar = model_.K9R_P1_Toolbar();
  QToolBar* bar = addToolBar(QString::fromStdString(toolbar.Name()));
  bar->setObjectName(QString::fromStdString(toolbar.Name()));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bar->setIconSize(QSize(18, 18));
  QFont small = bar->font();
  small.setPointSizeF(small.pointSizeF() * 0.75);
  bar->setFont(small);

  const auto& buttons = toolbar.Buttons();
  std::vector<QAction*> actions(buttons.size(), nullptr);
  // The separator before a button goes and comes with it.
  std::vector<QAction*> separators(buttons.size(), nullptr);
  const int last = static_cast<int>(buttons.size());
  bool spacerPending = false;
  for (int number = 1; number <= last; ++number) {
    const auto& button = buttons[static_cast<std::size_t>(number - 1)];
    if (button.key.empty()) {
      spacerPending = true;
      continue;
    }
    if (number == last) {
      // The last button sits apart, at the far right of the bar.
      auto* stretch = new QWidget(bar);
      stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
      bar->addWidget(stretch);
    } else if (spacerPending && number > 1) {
      separators[static_cast<std::size_t>(number - 1)] = bar->addSeparator();
    }
    spacerPending = false;
    QAction* action = bar->addAction(ToolIcon(this, button.key), QString());
    actions[static_cast<std::size_t>(number - 1)] = action;
    connect(action, &QAction::triggered, this, [&toolbar, number] { toolbar.ClickButton(number); });
  }
  auto refresh = [&toolbar, actions, separators, bar] {
    const auto& current = toolbar.Buttons();
    for (std::size_t i = 0; i < actions.size(); ++i) {
      if (!actions[i]) continue;
      actions[i]->setText(TwoLineCaption(current[i].caption));
      actions[i]->setToolTip(QString::fromStdString(current[i].toolTip));
      actions[i]->setVisible(current[i].visible);
      if (separators[i]) separators[i]->setVisible(current[i].visible);
    }
    bar->setEnabled(toolbar.Enabled());
  };
  refresh();
  toolbar.SetViewObserver(refresh);
}

void MainWindowView::BuildTabs() {
  TabStrip& strip = model_.SSTab1();
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QString::fromStdString(strip.Name()));
  for (std::size_t tab = 0; tab < strip.Captions().size(); ++tab) tabs_->addTab(new QWidget, QString());

  BuildFunctionTab(TabPage(0), model_, BuildCommandFrame());

  auto* userLayout = new QVBoxLayout(TabPage(1));
  userLayout->setContentsMargins(0, 0, 0, 0);
  userLayout->addWidget(BuildUserInfoPage(model_, TabPage(1)));

  BuildDebugFunctionsTab(TabPage(2), model_);

  for (int half = 0; half < 2; ++half) {
    auto* layout = new QVBoxLayout(TabPage(3 + half));
    layout->addWidget(BuildMemoryGrid(model_, half));
    layout->addStretch();
  }

  auto refresh = [this, &strip] {
    const QSignalBlocker blocker(tabs_);
    for (int tab = 0; tab < tabs_->count(); ++tab) {
      tabs_->setTabText(tab, QString::fromStdString(strip.Captions()[static_cast<std::size_t>(tab)]));
      tabs_->setTabEnabled(tab, strip.TabEnabled(tab));
    }
    tabs_->setCurrentIndex(strip.Index());
    tabs_->setEnabled(strip.Enabled());
  };
  refresh();
  strip.SetViewObserver(refresh);
  connect(tabs_, &QTabWidget::currentChanged, this, [this, &strip](int tab) {
    if (!strip.Select(tab)) tabs_->setCurrentIndex(strip.Index());
  });
  // A larger window keeps the layout at its size, in the middle; a smaller
  // one, on a small or scaled screen, scrolls it.
  auto* centre = new QWidget;
  auto* centreLayout = new QGridLayout(centre);
  centreLayout->setContentsMargins(0, 0, 0, 0);
  centreLayout->addWidget(tabs_, 0, 0, Qt::AlignCenter);
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName("WINDOW_SCROLLER");
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setWidget(centre);
  setCentralWidget(scroller);
  BuildModePanel(model_, tabs_);
}

void MainWindowView::BuildStatusBar() {
  StatusLine& status = model_.Status();
  for (auto [label, stretch] : {std::pair{&status.Port(), 0}, std::pair{&status.LinkState(), 1},
                                std::pair{&status.LastAction(), 1}, std::pair{&status.SetupFile(), 0}}) {
    statusBar()->addWidget(new StatusText(*label), stretch);
  }
}

QWidget* MainWindowView::BuildCommandFrame() {
  auto* frame = new QWidget;
  auto* layout = new QGridLayout(frame);
  auto* ports = new QGroupBox;
  BindFrame(ports, model_.Controls().Get<Frame>("COM_SETUP"));
  auto* portLayout = new QVBoxLayout(ports);
  portLayout->setContentsMargins(4, 2, 4, 4);
  portLayout->setSpacing(2);
  auto* portList = new QComboBox;
  BindChoice(portList, model_.Ports().COM_PORT_SETUP(), [this](QComboBox* list) { MarkPortsNotFound(list); });
  portList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  portList->setMinimumContentsLength(8);
  auto* portCaption = new QLabel;
  BindLabel(portCaption, model_.Ports().Caption());
  auto* portRow = new QHBoxLayout;
  portRow->setSpacing(3);
  portRow->addWidget(portCaption);
  portRow->addWidget(portList, 1);
  portLayout->addLayout(portRow);
  // The demo unit says so in red under the list.
  auto* note = new QLabel;
  BindLabel(note, model_.Controls().Get<Label>("LINK_NOTE"));
  note->setAlignment(Qt::AlignCenter);
  note->setStyleSheet("color: #b00000; font-weight: bold;");
  portLayout->addWidget(note);

  auto* read = new QPushButton;
  BindButton(read, model_.Controls().Get<Button>("READ_SETUP_DATA"));
  auto* write = new QPushButton;
  BindButton(write, model_.Controls().Get<Button>("WRITE_SETUP_DATA"));
  auto* print = new QPushButton;
  BindButton(print, model_.Controls().Get<Button>("PRINTER_MAIN"));
  auto* progress = new QProgressBar;
  BindProgress(progress, model_.ProgressBar1());
  // One column: the frame shares its row with the unit settings, and must
  // not be taller than they are. The port frame's title lines up with
  // theirs at the top, the commands end with their frames at the bottom.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setVerticalSpacing(3);
  layout->addWidget(ports, 0, 0);
  layout->setRowStretch(1, 1);
  layout->addWidget(read, 2, 0);
  layout->addWidget(write, 3, 0);
  layout->addWidget(print, 4, 0);
  layout->addWidget(progress, 5, 0);
  return frame;
}

// A port the machine does not have is still offered (an adapter may come
// later), greyed, and says why.
void MainWindowView::MarkPortsNotFound(QComboBox* list) const {
  const QColor missing = list->palette().color(QPalette::Disabled, QPalette::Text);
  const QString why = QCoreApplication::translate(kOwnWordsContext, "Not found on this computer");
  for (int item = 0; item < list->count(); ++item) {
    const bool found = model_.Ports().FoundOnThisMachine(item);
    list->setItemData(item, found ? QVariant() : QVariant(missing), Qt::ForegroundRole);
    list->setItemData(item, found ? QVariant() : QVariant(why), Qt::ToolTipRole);
  }
}

void MainWindowView::BindWindow() {
  Form& form = model_.Window();
  setObjectName(QString::fromStdString(form.Name()));
  FitTabsToContent();
  resize(form.Width(), menuBar()->sizeHint().height() + findChild<QToolBar*>()->sizeHint().height() + tabs_->height() +
                           statusBar()->sizeHint().height());
  auto refresh = [this, &form] {
    setWindowTitle(QString::fromStdString(form.Caption()));
    // The title changes every second; only a new position from the model
    // moves the window, so that the user can move it too.
    const QPoint position(form.Left(), form.Top());
    if (position != modelPosition_) {
      modelPosition_ = position;
      move(position);
      FitOnScreen();
    }
  };
  refresh();
  form.SetViewObserver(refresh);
}

void MainWindowView::FitTabsToContent() {
  const Form& form = model_.Window();
  // The layout is made for the model's size; the status bar comes on top.
  const int bars = menuBar()->sizeHint().height() + findChild<QToolBar*>()->sizeHint().height();
  const int height = std::max(form.Height() - bars, tabs_->minimumSizeHint().height());
  // A screen smaller than that scrolls the tabs.
  tabs_->setFixedSize(form.Width(), height);
}

void MainWindowView::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt tells of the new language before the model has set its captions.
  if (event->type() == QEvent::LanguageChange && tabs_) QTimer::singleShot(0, this, [this] { FitTabsToContent(); });
}

QWidget* MainWindowView::TabPage(int tab) const { return tabs_->widget(tab); }

void MainWindowView::RestorePlace() {
  const std::string place = model_.Settings().ReadWindowPlace();
  if (!place.empty()) restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(place)));
  // The place may be from a larger screen or another scale.
  FitOnScreen();
}

void MainWindowView::FitOnScreen() {
  const QScreen* shownOn = screen();
  if (!shownOn) return;
  const QRect free = shownOn->availableGeometry();
  // The frame is known once the window is shown; until then it is taken as none.
  const QRect frame = frameGeometry();
  const QSize decoration = frame.size() - size();
  fittedDecoration_ = decoration;
  // The whole layout with the bars around it, as the language has made them.
  QSize wanted(tabs_->width(), menuBar()->sizeHint().height() + findChild<QToolBar*>()->sizeHint().height() +
                                   tabs_->height() + statusBar()->sizeHint().height());
  // A window that scrolls down keeps its full width beside the scroll bar
  // where the screen has room for it.
  if (wanted.height() + decoration.height() > free.height()) {
    wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  }
  const ScreenFit fit = FitToScreen(wanted, frame.topLeft(), decoration, free);
  resize(fit.size);
  move(fit.frameAt);
}

void MainWindowView::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window the user brings back from the task bar stays where it was.
  if (event->spontaneous()) return;
  FitOnScreen();
  // The window manager adds the title bar and borders a moment after the
  // window shows, and tells no one: the window watches its frame for a
  // while and fits itself again when the frame has changed, so that the
  // title bar and the menus stay on the screen.
  frameChecksLeft_ = kFrameChecks;
  frameWatch_.start(kFrameCheckMilliseconds);
}

void MainWindowView::RefitWhenFrameChanged() {
  if (frameGeometry().size() - size() != fittedDecoration_) FitOnScreen();
  if (--frameChecksLeft_ <= 0) frameWatch_.stop();
}

void MainWindowView::KeepPlace() const { model_.Settings().WriteWindowPlace(saveGeometry().toBase64().toStdString()); }

namespace {

// The setup file a drag carries: one local file named *.K9S.
QString DraggedSetupFile(const QMimeData* data) {
  if (!data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile() || !url.toLocalFile().endsWith(".K9S", Qt::CaseInsensitive)) return {};
  return url.toLocalFile();
}

}  // namespace

void MainWindowView::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedSetupFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindowView::dropEvent(QDropEvent* event) {
  const QString file = DraggedSetupFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  OpenSetupFile(model_, file.toStdString());
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  if (model_.Ended()) {
    event->accept();
    return;
  }
  // A close request from the window manager asks the Exit question too.
  event->ignore();
  model_.RunCommand(Command::Exit);
}

}  // namespace k9r
