// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/number_text.h"
#include "platform/localized.h"
#include "platform/qt_picture.h"
#include "prefs/prefs_file.h"
#include "prefs/prefs_settings.h"
#include "ui/accessible_controls.h"
#include "ui/anchored_area.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/custom_size_window.h"
#include "ui/help_document.h"
#include "ui/help_window.h"
#include "ui/local_numbers.h"
#include "ui/main_menu_bar.h"
#include "ui/output_options_dialog.h"
#include "ui/preview_canvas.h"
#include "ui/print_service.h"
#include "version.h"
#include "workflows/frame_width.h"

namespace velmora {

namespace {

constexpr QSize kContentSize(938, 716);

constexpr Edges kBottomLeft = Edge::Left | Edge::Bottom;

// The results list's headings, marked here for translation; the list of
// them stays in English for velmora-fit. The build checks that the two
// agree.
constexpr const char* kHeadingsContext = "ResultsList";
constexpr const char* kTranslatedHeadings[kColumnCount] = {
    QT_TRANSLATE_NOOP("ResultsList", "Original Name"),
    QT_TRANSLATE_NOOP("ResultsList", "Old x"),
    QT_TRANSLATE_NOOP("ResultsList", "Old y"),
    QT_TRANSLATE_NOOP("ResultsList", "Old ratio"),
    QT_TRANSLATE_NOOP("ResultsList", "New x"),
    QT_TRANSLATE_NOOP("ResultsList", "New y"),
    QT_TRANSLATE_NOOP("ResultsList", "New ratio"),
    QT_TRANSLATE_NOOP("ResultsList", "Threshold")};
constexpr bool HeadingsAgree() {
  for (int c = 0; c < kColumnCount; ++c)
    if (std::string_view(kTranslatedHeadings[c]) != kColumnHeadings[std::size_t(c)]) return false;
  return true;
}
static_assert(HeadingsAgree(), "a heading of the results list is not marked for translation");

// Sentences whose English the engine and the documents share, marked here
// for translation.
constexpr Pattern kSidesRejected = VELMORA_WORDS("Window1", "Both sizes must be larger than zero");
static_assert(std::string_view(kSidesRejected.text) == kCustomSizeRejected);
constexpr Pattern kCopyright = VELMORA_WORDS("About", "Copyright © 2026 the Velmora developers.");
static_assert(std::string_view(kCopyright.text) == kCopyrightNotice);
constexpr Pattern kLicence =
    VELMORA_WORDS("About", "Licensed under the GNU GPL, version 3 or later.");
static_assert(std::string_view(kLicence.text) == kLicenceLine);

// The columns' widths; 0: whatever the others leave.
constexpr int kColumnWidths[kColumnCount] = {0, 65, 65, 75, 65, 65, 75, 100};

// The local files a drag carries; empty when it carries anything else.
QStringList LocalPaths(const QMimeData* data) {
  QStringList paths;
  if (data == nullptr) return paths;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return {};
    paths << url.toLocalFile();
  }
  return paths;
}

template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

Window1::Window1(platform::Desktop desktop, MainMenuBar& menuBar, Application& application,
                 QWidget* parent)
    : QMainWindow(parent),
      desktop_(desktop),
      menuBar_(menuBar),
      application_(application),
      session_(desktop, *this) {
  setObjectName("Window1");
  setWindowTitle(QStringLiteral("Velmora"));
  // Before any control exists: an assistive tool may ask about one as soon
  // as it is made, and the answer is kept.
  InstallAccessibleControls();
  menuBar_.Install(this);
  BuildControls();
  AddMenuHandlers();
  setAcceptDrops(true);

  // Re-Do shows while the session has a job to repeat.
  LastJobChanged();

  // The content area has the designed size, or more where a larger font
  // needs it; the menu bar comes on top, the status bar below.
  resize(area_->sizeHint() +
         QSize(0, QMainWindow::menuBar()->sizeHint().height() + statusBar()->sizeHint().height()));
  FitToScreen();
}

void Window1::FitColumns() {
  // The designed widths are the least; a heading that needs more room (a
  // larger font) gets it, and the name column gives it up.
  QHeaderView* header = listbox1_->header();
  for (int c = 0; c < kColumnCount; ++c)
    if (kColumnWidths[c] != 0)
      header->resizeSection(c, std::max(kColumnWidths[c], header->sectionSizeHint(c)));
}

void Window1::KeepHeadingWhole(int column, int width) {
  // The user may narrow a column down to its heading, not further.
  if (kColumnWidths[column] == 0) return;
  const int least = listbox1_->header()->sectionSizeHint(column);
  if (width < least) listbox1_->header()->resizeSection(column, least);
}

void Window1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitColumns();
}

void Window1::FitToScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  // Room for the title bar the window manager adds around the window.
  const QRect available = screen->availableGeometry().adjusted(
      0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
  if (available.width() >= width() && available.height() >= height()) return;
  // The preview gives up the room; the controls and the list keep theirs.
  resize(size().boundedTo(available.size()));
  move(available.topLeft());
}

// The help window is a window of its own, not a child, so that it can go
// behind this one; it goes when this one does. The menu bar stops asking
// this window about its items first: the focus moves while the widgets
// are taken down, and the bar answers focus changes.
Window1::~Window1() {
  menuBar_.SetEnableMenuItems(this, {});
  delete helpWindow_;
}

void Window1::BuildControls() {
  area_ = new AnchoredArea(kContentSize);
  // The least size is what the controls need.
  area_->setMaximumSize(32000, 32000);
  setCentralWidget(area_);
  auto place = [this](QWidget* w, int x, int y, int width, int height, Edges anchors,
                      int share = 1) {
    area_->Place(w, QRect(x, y, width, height), anchors, share);
  };

  canvas1_ = Named(new PreviewCanvas, "Canvas1");
  // The preview and the list share the height the window gains; the
  // preview takes two parts, the list one.
  place(canvas1_, 20, 14, 898, 410, Edge::Left | Edge::Top | Edge::Right | Edge::Bottom, 2);

  place(Named(new QLabel(QCoreApplication::translate(
                  "Window1", "Click this link to go to Amazon to upload your resized images:")),
              "Label6"),
        20, 436, 492, 20, kBottomLeft);

  const QString link = QString::fromStdString(PrintServiceLink());
  label5_ =
      Named(new LinkLabel(link, [this] { desktop_.browser.Open(label5_->text().toStdString()); }),
            "Label5");
  label5_->setTextFormat(Qt::PlainText);
  QFont linkFont = label5_->font();
  linkFont.setBold(true);
  linkFont.setUnderline(true);
  label5_->setFont(linkFont);
  QPalette linkPalette = label5_->palette();
  linkPalette.setColor(QPalette::WindowText, QColor(0x0E, 0x78, 0xFF));
  label5_->setPalette(linkPalette);
  place(label5_, 20, 451, 770, 20, kBottomLeft);

  // What the next job makes, in view before it starts.
  printSizeLabel_ = Named(new QLabel, "PrintSizeLabel");
  printSizeLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont sizeFont = printSizeLabel_->font();
  sizeFont.setBold(true);
  printSizeLabel_->setFont(sizeFont);
  place(printSizeLabel_, 530, 432, 388, 18, Edge::Right | Edge::Bottom);

  // The frame on all four sides of the print, in the border's colour, in
  // the unit the user measures lengths in; the settings keep it in inches.
  auto* label1 = Named(new QLabel(QCoreApplication::translate("Window1", "Frame:")), "Label1");
  textFieldBorder_ = Named(new QLineEdit("0"), "TextFieldBorder");
  frameUnitLabel_ = Named(new QLabel(Localized(UnitLabel(LengthUnit::Inch))), "Label2");
  label1->setBuddy(textFieldBorder_);
  place(label1, 20, 479, 44, 25, kBottomLeft);
  place(textFieldBorder_, 67, 481, 40, 22, kBottomLeft);
  place(frameUnitLabel_, 119, 479, 42, 26, kBottomLeft);

  setBorderColorPushButton_ =
      Named(new QPushButton(QCoreApplication::translate("Window1", "Set Border Color:")),
            "SetBorderColorPushButton");
  place(setBorderColorPushButton_, 173, 483, 140, 20, kBottomLeft);
  connect(setBorderColorPushButton_, &QPushButton::clicked, this, &Window1::ChooseBorderColor);

  borderColorCanvas_ = Named(new ColorSwatch, "BorderColorCanvas");
  borderColorCanvas_->SetColor(session_.settings().borderColor);
  place(borderColorCanvas_, 325, 479, 68, 29, kBottomLeft);

  automaticBorderColorCheckBox_ =
      Named(new QCheckBox(QCoreApplication::translate("Window1", "Automatic Border Color")),
            "automaticBorderColorCheckBox");
  place(automaticBorderColorCheckBox_, 405, 479, 168, 26, kBottomLeft);

  place(Named(new QLabel(QCoreApplication::translate("Window1", "Threshold:")), "Label3"), 585, 479,
        65, 25, kBottomLeft);
  automaticBorderColorthresholdTextField_ =
      Named(new QLineEdit, "automaticBorderColorthresholdTextField");
  automaticBorderColorthresholdTextField_->setValidator(
      new PercentValidator(automaticBorderColorthresholdTextField_));
  for (QLineEdit* field : {textFieldBorder_, automaticBorderColorthresholdTextField_})
    field->setMaxLength(std::numeric_limits<int>::max());
  place(automaticBorderColorthresholdTextField_, 662, 480, 40, 22, kBottomLeft);
  place(Named(new QLabel(QCoreApplication::translate("Window1", "%")), "Label4"), 714, 479, 25, 26,
        kBottomLeft);

  reDoPushButton_ =
      Named(new QPushButton(QCoreApplication::translate("Window1", "Re-Do")), "ReDoPushButton");
  place(reDoPushButton_, 744, 481, 80, 20, kBottomLeft);
  connect(reDoPushButton_, &QPushButton::clicked, this, [this] { session_.ReDo(); });

  listbox1_ = Named(new QTreeWidget, "Listbox1");
  listbox1_->setColumnCount(kColumnCount);
  listbox1_->setHeaderLabels(QStringList(kColumnCount, QString()));
  listbox1_->setRootIsDecorated(false);
  listbox1_->setItemsExpandable(false);
  listbox1_->setUniformRowHeights(true);
  listbox1_->setSelectionMode(QAbstractItemView::SingleSelection);
  listbox1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  listbox1_->setSortingEnabled(false);
  listbox1_->setDragEnabled(false);
  listbox1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listbox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listbox1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QHeaderView* header = listbox1_->header();
  // Pressing a heading neither sorts nor marks it.
  header->setSectionsClickable(false);
  header->setSortIndicatorShown(false);
  header->setSectionsMovable(false);
  header->setStretchLastSection(false);
  for (int c = 0; c < kColumnCount; ++c) {
    if (kColumnWidths[c] == 0) {
      header->setSectionResizeMode(c, QHeaderView::Stretch);
    } else {
      header->setSectionResizeMode(c, QHeaderView::Interactive);
      header->resizeSection(c, kColumnWidths[c]);
    }
  }
  connect(header, &QHeaderView::sectionResized, this,
          [this](int column, int, int width) { KeepHeadingWhole(column, width); });
  place(listbox1_, 20, 520, 898, 169, Edge::Left | Edge::Top | Edge::Right | Edge::Bottom, 1);
  // Selecting a row (a click, the arrow keys) shows its result; a
  // double-click, or Enter, reads it again.
  connect(listbox1_, &QTreeWidget::currentItemChanged, this, &Window1::ShowCurrentRowOutput);
  connect(listbox1_, &QTreeWidget::itemActivated, this, &Window1::ShowSelectedRowOutput);

  jobSummary_ = Named(new QLabel, "JobSummary");
  jobSummary_->setTextFormat(Qt::PlainText);
  // In line with the list above it.
  jobSummary_->setIndent(18);
  statusBar()->addWidget(jobSummary_, 1);
  statusBar()->setSizeGripEnabled(false);

  // Controls without a caption of their own are named for assistive tools.
  canvas1_->setAccessibleName(
      QCoreApplication::translate("Window1", "Preview of the resized picture"));
  label5_->setAccessibleName(QCoreApplication::translate("Window1", "Link to Amazon Prints"));
  borderColorCanvas_->setAccessibleName(QCoreApplication::translate("Window1", "Border color"));
  automaticBorderColorthresholdTextField_->setAccessibleName(
      QCoreApplication::translate("Window1", "Threshold in percent"));
  listbox1_->setAccessibleName(QCoreApplication::translate("Window1", "Resized pictures"));

  setTabOrder(listbox1_, label5_);
  setTabOrder(label5_, textFieldBorder_);
  setTabOrder(textFieldBorder_, setBorderColorPushButton_);
  setTabOrder(setBorderColorPushButton_, automaticBorderColorCheckBox_);
  setTabOrder(automaticBorderColorCheckBox_, automaticBorderColorthresholdTextField_);
  setTabOrder(automaticBorderColorthresholdTextField_, reDoPushButton_);
}

void Window1::AddMenuHandlers() {
  using enum MenuCommand;
  const std::pair<MenuCommand, MainMenuBar::Handler> handlers[] = {
      {FileProcessFile, [this] { session_.ProcessFile(); }},
      {FileProcessDirectory, [this] { session_.ProcessDirectory(); }},
      {FileReDo, [this] { session_.ReDo(); }},
      {EditCopyResizedImage, [this] { session_.CopyResizedImage(); }},
      {EditNewImageFromClipboard, [this] { session_.NewImageFromClipboard(); }},
      {SizeCustom, [this] { OpenCustomSizeWindow(); }},
      {SizeRemoveLocation,
       [this] {
         session_.ToggleRemoveLocation();
         ShowPhotoInfoChoices();
       }},
      {SizeRemoveAllPhotoInfo,
       [this] {
         session_.ToggleRemoveAllPhotoInfo();
         ShowPhotoInfoChoices();
       }},
      {SizeConvertToSrgb,
       [this] {
         session_.ToggleConvertToSrgb();
         ShowPhotoInfoChoices();
       }},
      {FileIncludeSubfolders,
       [this] {
         session_.ToggleIncludeSubfolders();
         ShowIncludeSubfolders();
       }},
      {SizeOutputOptions, [this] { OpenOutputOptions(); }},
      {AppleAboutVelmora, [this] { ShowAbout(); }},
      {HelpShowHelp, [this] { ShowHelp(); }},
      {HelpAskAboutPrints,
       [this] {
         bool& skip = session_.choices().skipPrintServiceQuestion;
         skip = !skip;
         menuBar_.Item(MenuCommand::HelpAskAboutPrints).setChecked(!skip);
       }},
  };
  for (const auto& [command, handler] : handlers) menuBar_.Bind(this, command, handler);
  for (const PrintSizeInfo& info : kPrintSizes)
    menuBar_.Bind(this, SizeCommand(info.size),
                  [this, size = info.size] { SelectStandardSize(size); });
  menuBar_.SetEnableMenuItems(this, [this] { EnableMenuItems(); });
}

void Window1::Open() {
  SelectStandardSize(PrintSize::X6);
  // What the custom size dialog offers first, unless a custom size comes
  // back from the preferences.
  session_.settings().customX = 9;
  session_.settings().customY = 5;
  ReadPrefs();
  QStringList headings;
  for (const char* heading : kColumnHeadings)
    headings << QCoreApplication::translate(kHeadingsContext, heading);
  listbox1_->setHeaderLabels(headings);
  FitColumns();
  menuBar_.UpdateAvailability();
  // The keyboard starts on a harmless control: on the link, a stray Space
  // would open the shop.
  setBorderColorPushButton_->setFocus();
  application_.CheckForTheLatestVersion();
}

void Window1::ReadPrefs() {
  // Without a file (a first start, or one that cannot be read) the
  // first-start values apply.
  const StoredPrefs stored = LoadPrefs(desktop_.folders.Preferences()).value_or(FirstStartPrefs());
  const RestoredPrefs restored = RestoreSettings(stored, session_.settings());
  session_.choices() = restored.choices;
  ShowPrefs();
  application_.SetLastUpdateCheckVersion(restored.lastUpdateCheckVersion);
  ShowPrintSize();
  ShowPhotoInfoChoices();
  menuBar_.Item(MenuCommand::HelpAskAboutPrints)
      .setChecked(!session_.choices().skipPrintServiceQuestion);
  ShowIncludeSubfolders();
}

void Window1::ShowPrefs() {
  const FitSettings& settings = session_.settings();
  automaticBorderColorCheckBox_->setChecked(settings.autoBorderColor);
  automaticBorderColorthresholdTextField_->setText(
      LocalNumber(FormatGeneral(settings.autoBorderColorThresholdPercent), locale()));
  borderColorCanvas_->SetColor(settings.borderColor);
  ShowFrame();
}

void Window1::ShowFrame() {
  const LengthUnit unit = session_.choices().lengthUnit;
  textFieldBorder_->setText(
      LocalNumber(FrameText(session_.settings().borderWidth, unit), locale()));
  frameUnitLabel_->setText(Localized(UnitLabel(unit)));
  textFieldBorder_->setAccessibleName(
      unit == LengthUnit::Inch ? QCoreApplication::translate("Window1", "Frame in inches")
      : unit == LengthUnit::Centimetre
          ? QCoreApplication::translate("Window1", "Frame in centimetres")
          : QCoreApplication::translate("Window1", "Frame in millimetres"));
}

void Window1::WritePrefs() {
  session_.UpdateFromControls();
  // A file that cannot be written costs the settings of this run only; the
  // window closes all the same, once the user knows what was lost and why.
  const PrefsSaveResult saved = SavePrefs(
      desktop_.folders.Preferences(),
      PrefsToStore(session_.settings(), application_.lastUpdateCheckVersion(), session_.choices()));
  if (saved.ok() || !application_.FirstUnsavedSettings()) return;
  const PrefsSaveWords words = DescribePrefsSaveFailure(*saved.failure);
  desktop_.dialogs.ShowMessage(words.message, words.explanation);
}

void Window1::closeEvent(QCloseEvent* event) {
  WritePrefs();
  event->accept();
}

void Window1::SelectStandardSize(PrintSize size) {
  session_.SelectStandardSize(size);
  ShowPrintSize();
}

void Window1::SetCustomSize(double side1, double side2, LengthUnit unit) {
  const std::optional<std::string> caption = session_.SetCustomSize(side1, side2);
  if (!caption) {
    desktop_.dialogs.ShowMessage(kSidesRejected);
    return;
  }
  // The frame is measured in the same unit: its field keeps the width,
  // shown in the new unit.
  session_.UpdateFromControls();
  session_.choices().lengthUnit = unit;
  ShowFrame();
  ShowPrintSize();
}

void Window1::ShowPrintSize() {
  const FitSettings& settings = session_.settings();
  const WindowChoices& choices = session_.choices();
  const std::optional<PrintSize> standard =
      choices.customSize ? std::nullopt : StandardSizeWithSides(settings.size1, settings.size2);
  const QLocale here = locale();
  const auto number = [&here](double value) {
    return LocalNumber(FormatGeneral(value), here).toStdString();
  };
  // Triggering a checkable item flips its mark before the command runs, so
  // every mark is set again from what is in force.
  for (const PrintSizeInfo& info : kPrintSizes)
    menuBar_.Item(SizeCommand(info.size)).setChecked(standard == info.size);
  QAction& custom = menuBar_.Item(MenuCommand::SizeCustom);
  if (choices.customSize)
    menuBar_.SetCaption(MenuCommand::SizeCustom,
                        QCoreApplication::translate("MainMenuBar", "Custom %1...")
                            .arg(QString::fromStdString(CustomSizeSides(
                                settings.customX, settings.customY, choices.lengthUnit, number))));
  custom.setChecked(choices.customSize);
  printSizeLabel_->setText(
      QCoreApplication::translate("Window1", "Print size: %1")
          .arg(QString::fromStdString(PrintSizeName(standard, settings.size1, settings.size2,
                                                    choices.lengthUnit, number))));
}

void Window1::ShowPhotoInfoChoices() {
  // While "remove all" is on, the location goes too: its item shows so,
  // and waits, unavailable, with the user's own choice kept behind it.
  const WindowChoices& choices = session_.choices();
  menuBar_.Item(MenuCommand::SizeRemoveLocation)
      .setChecked(choices.removeLocation || choices.removeAllPhotoInfo);
  menuBar_.Item(MenuCommand::SizeRemoveAllPhotoInfo).setChecked(choices.removeAllPhotoInfo);
  menuBar_.Item(MenuCommand::SizeConvertToSrgb).setChecked(choices.convertToSrgb);
  menuBar_.UpdateAvailability();
}

void Window1::ShowIncludeSubfolders() {
  menuBar_.Item(MenuCommand::FileIncludeSubfolders)
      .setChecked(session_.choices().includeSubfolders);
}

CustomSizeWindow* Window1::customSizeWindow() const { return customSizeWindow_; }
OutputOptionsDialog* Window1::outputOptionsDialog() const { return outputOptionsDialog_; }
HelpWindow* Window1::helpWindow() const { return helpWindow_; }

void Window1::OpenCustomSizeWindow() {
  // The size in force keeps its mark until the dialog's OK changes it.
  ShowPrintSize();
  if (!customSizeWindow_) {
    customSizeWindow_ = new CustomSizeWindow(
        [this](double side1, double side2, LengthUnit unit) { SetCustomSize(side1, side2, unit); },
        this);
    customSizeWindow_->show();
  }
  customSizeWindow_->SetInitialValues(session_.settings().customX, session_.settings().customY,
                                      session_.choices().lengthUnit);
}

void Window1::OpenOutputOptions() {
  if (!outputOptionsDialog_) {
    const WindowChoices& now = session_.choices();
    outputOptionsDialog_ = new OutputOptionsDialog(
        {now.quality, now.maxBytes, now.minDotsPerInch},
        [this](const OutputOptions& chosen) {
          WindowChoices& choices = session_.choices();
          choices.quality = chosen.quality;
          choices.maxBytes = chosen.maxBytes;
          choices.minDotsPerInch = chosen.minDotsPerInch;
        },
        this);
    outputOptionsDialog_->show();
  }
  outputOptionsDialog_->raise();
}

void Window1::ShowHelp() {
  if (!helpWindow_) helpWindow_ = new HelpWindow(menuBar_);
  helpWindow_->Show();
}

void Window1::ShowAbout() {
  Words notice(VELMORA_WORDS("About", "Velmora %1 %2 %3"),
               {Application::ShortVersion().toStdString()});
  notice.parts = {kCopyright, kLicence};
  desktop_.dialogs.ShowNotice(notice);
}

void Window1::EnableMenuItems() {
  menuBar_.Item(MenuCommand::EditCopyResizedImage).setEnabled(session_.visiblePicture() != nullptr);
  menuBar_.Item(MenuCommand::EditNewImageFromClipboard).setEnabled(desktop_.clipboard.HasPicture());
  if (session_.choices().removeAllPhotoInfo)
    menuBar_.Item(MenuCommand::SizeRemoveLocation).setEnabled(false);
  if (!session_.ReDoAvailable()) menuBar_.Item(MenuCommand::FileReDo).setEnabled(false);
}

bool Window1::DisplayAmazonDialog() {
  const platform::OptOutAnswer answer = desktop_.dialogs.AskOrOptOut(
      PrintServiceQuestion(), VELMORA_WORDS("PrintService", "Don't ask again"));
  if (answer.yes) desktop_.browser.Open(PrintServiceLink());
  menuBar_.Item(MenuCommand::HelpAskAboutPrints).setChecked(!answer.optOut);
  return answer.optOut;
}

void Window1::OpenPaths(const QStringList& paths) {
  std::vector<std::filesystem::path> files;
  for (const QString& path : paths) files.emplace_back(QFile::encodeName(path).toStdString());
  session_.OpenPaths(files);
}

void Window1::dragEnterEvent(QDragEnterEvent* event) {
  // A copy, whatever the source proposes: a move would tell it to delete
  // the originals.
  if (LocalPaths(event->mimeData()).isEmpty() || !(event->possibleActions() & Qt::CopyAction))
    return;
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void Window1::dropEvent(QDropEvent* event) {
  const QStringList paths = LocalPaths(event->mimeData());
  if (paths.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) return;
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // The job asks for files and may take a while: it starts once the drag
  // source has heard that the drop is done.
  QMetaObject::invokeMethod(
      this, [this, paths] { OpenPaths(paths); }, Qt::QueuedConnection);
}

void Window1::LastJobChanged() {
  reDoPushButton_->setVisible(session_.ReDoAvailable());
  menuBar_.UpdateAvailability();
}

void Window1::ChooseBorderColor() {
  const std::optional<Color> chosen = desktop_.dialogs.ChooseColor(
      {VELMORA_WORDS("Window1", "Select border color"), session_.settings().borderColor});
  if (!chosen) return;
  session_.settings().borderColor = *chosen;
  borderColorCanvas_->SetColor(*chosen);
}

void Window1::ShowCurrentRowOutput() {
  QTreeWidgetItem* current = listbox1_->currentItem();
  if (current == nullptr) return;
  const int row = listbox1_->indexOfTopLevelItem(current);
  if (row != session_.shownRow()) session_.ShowRowOutput(row);
}

void Window1::ShowSelectedRowOutput() {
  const QList<QTreeWidgetItem*> selected = listbox1_->selectedItems();
  if (selected.isEmpty()) return;
  session_.ShowRowOutput(listbox1_->indexOfTopLevelItem(selected.front()));
}

SessionView::ControlValues Window1::Controls() const {
  // A threshold typed only in part (empty, or ending in its separator)
  // leaves the one in force as it is.
  const QLineEdit* threshold = automaticBorderColorthresholdTextField_;
  return {automaticBorderColorCheckBox_->isChecked(),
          threshold->hasAcceptableInput()
              ? PointNumber(threshold->text(), locale())
              : FormatGeneral(session_.settings().autoBorderColorThresholdPercent),
          PointNumber(textFieldBorder_->text(), locale())};
}

std::string Window1::ShownNumber(double value) const {
  return LocalNumber(FormatGeneral(value), locale()).toStdString();
}

void Window1::RowsCleared() {
  {
    // Clearing moves the current row; that is no choice of the user's.
    const QSignalBlocker quiet(listbox1_);
    listbox1_->clear();
  }
  jobSummary_->clear();
}

void Window1::JobEnded(const Words& summary) { jobSummary_->setText(Localized(summary)); }

void Window1::RowAdded(const ResultsRow& row, const RowNote& note) {
  QStringList cells;
  // A cell's fixed words ("Failed", "to open") are looked up in the user's
  // language; numbers have no entry and stay as they are, and the name is
  // the file's own.
  for (const std::string& cell : row)
    cells << (cells.isEmpty() ? QString::fromStdString(cell)
                              : QCoreApplication::translate("Results", cell.c_str()));
  // The ratios are the list's only decimals.
  for (int ratio : {kOldRatio, kNewRatio})
    cells[ratio] = LocalNumber(row[std::size_t(ratio)], locale());
  auto* item = new QTreeWidgetItem(cells);
  // A picture too small for a sharp print is marked where the eye starts.
  if (note.lowResolution) item->setIcon(kName, style()->standardIcon(QStyle::SP_MessageBoxWarning));
  // A screen reader says what the tooltip shows: why a row failed, or that
  // its picture is too small for a sharp print.
  const QString tip = Localized(note.lines);
  for (int c = 0; c < kColumnCount; ++c) {
    item->setToolTip(c, tip);
    item->setData(c, Qt::AccessibleDescriptionRole, tip);
  }
  listbox1_->addTopLevelItem(item);
}

void Window1::PreviewChanged() {
  canvas1_->SetPicture(platform::ToQImage(session_.visiblePicture()));
  canvas1_->SetNote(Localized(session_.previewNote()));
  // The list marks the row the preview shows.
  const QSignalBlocker quiet(listbox1_);
  QTreeWidgetItem* shown = listbox1_->topLevelItem(session_.shownRow());
  listbox1_->setCurrentItem(shown);
  if (shown != nullptr) listbox1_->scrollToItem(shown);
  menuBar_.UpdateAvailability();
}

}  // namespace velmora
