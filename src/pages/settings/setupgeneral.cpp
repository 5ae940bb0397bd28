// The general and the printing section of the setup page.
#include "ui/settingsbinding.h"
#include "ui/icons.h"
#include "settings/langtable.h"
#include "settings/programtexts.h"
#include "pages/settings/setuppage.h"
#include "ui/messagebox.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_watermarkedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Returns a function-local static that is created on first use and shared by every setup page. By
// default it opens a file dialog with a picture filter and an all-files filter. The result is
// empty when the user cancels. A chooser passed to setPictureChooser replaces this one for all
// later calls to chooseBackground.
TSetupPage::PictureChooser &pictureChooser()
{
    static TSetupPage::PictureChooser chooser = [](QWidget *parent) {
        // QFileDialog separates filter entries with ";;". The entry captions come from
        // ProgramText.
        const QString filter = QStringLiteral("%1 (*.png *.jpg *.jpeg *.bmp *.gif);;%2 (*)")
                                   .arg(ProgramText(QStringLiteral("sKavu_Filter_Pictures")),
                                        ProgramText(QStringLiteral("sKavu_Filter_AllFiles")));
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    };
    return chooser;
}

// The preview label has this fixed size. Pictures are decoded to fit twice this size, that is 240
// by 160, so the final downscale stays smooth.
constexpr QSize kPreviewSize(120, 160);
// Larger pictures are not decoded for a preview (nor used as a page background).
constexpr int kMaxPictureSide = 12000;

// QImageReader::size reads the size from the header without decoding the image. When the size is
// invalid (missing file, unknown format) or either side exceeds kMaxPictureSide, the result is a
// null image. A null result also comes from a failed read.
QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return {};
    // Decodes straight to the reduced size, keeping the aspect ratio. A 3000x2000 picture fits the
    // 240x320 box as 240x160. A 100x50 picture is scaled up to 240x120.
    reader.setScaledSize(size.scaled(kPreviewSize * 2, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

// Moves the chooser into the shared static, so it affects every page, not only this one.
void TSetupPage::setPictureChooser(PictureChooser chooser)
{
    pictureChooser() = std::move(chooser);
}

// Draws a 240x320 pixmap, the same bound that readPicture decodes to, so updateBackgroundPreview
// scales both the same way. The outer frame is 6 px wide and inset about 10 px. The inner frame is
// 2 px wide and inset about 22 px.
QPixmap defaultPdfBackgroundPicture()
{
    // A quiet paper tone with a thin frame: the page background when no picture is chosen.
    QPixmap picture(kPreviewSize * 2);
    picture.fill(QColor(0xFB, 0xF8, 0xF0));
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(0xD8, 0xCF, 0xB8), 6));
    painter.drawRect(picture.rect().adjusted(10, 10, -11, -11));
    painter.setPen(QPen(QColor(0xE8, 0xE1, 0xCF), 2));
    painter.drawRect(picture.rect().adjusted(22, 22, -23, -23));
    return picture;
}

// The options grid has two columns of check boxes per row. Spin boxes with labels sit in column 2
// of the rows where they appear.
QWidget *TSetupPage::buildGeneralSection()
{
    QVBoxLayout *layout = nullptr;
    QWidget *section = newSection(QStringLiteral("Panel_dummy_setup_general"),
                                  QStringLiteral("Label_Setup_Heading_General"), &layout);

    QGridLayout *grid = nullptr;
    QWidget *options = newOptionGrid(section, &grid);
    int row = 0;
    // The lambda captures row by reference, so each call goes into whichever row is current. A box
    // in column 0 spans columns 0 and 1, and a box in column 2 spans one column. The ++row lines
    // between pairs move to the next line.
    const auto addCheck = [&](const char *name, int column = 0) {
        QCheckBox *box = newCheckBox(options, QString::fromLatin1(name));
        grid->addWidget(box, row, column, 1, column == 0 ? 2 : 1);
        return box;
    };
    addCheck("CheckBox_Setup_SaveonExit");
    addCheck("CheckBox_Setup_ShowSplash", 2);
    ++row;
    addCheck("CheckBox_Setup_MauszeigerTipps");
    grid->addWidget(
        newLabelledLine(options, QStringLiteral("Label_Setup_MouseInfo_ShowTime"),
                        newSpinBox(options, QStringLiteral("SpinEdit_Setup_Mauszeigertipps"), 0, 22500, 250)),
        row, 2);
    ++row;
    addCheck("CheckBox_Setup_MessageBox_AutoHide");
    grid->addWidget(
        newLabelledLine(options, QStringLiteral("Label_Setup_MessageBox_AutoHide"),
                        newSpinBox(options, QStringLiteral("SpinEdit_Setup_MessageBox_AutoHide"), 5, 300)),
        row, 2);
    ++row;
    addCheck("CheckBox_Setup_LessQuestions");
    addCheck("CheckBox_Setup_NoQuestions", 2);
    ++row;
    addCheck("CheckBox_Setup_NoQuestion_Overwrite");
    addCheck("CheckBox_Setup_FastRetrieve", 2);
    ++row;
    addCheck("CheckBox_Setup_ShowVersionInCaption");
    addCheck("CheckBox_Setup_HoverNavigation", 2);
    ++row;
    addCheck("CheckBox_Setup_NoQuestions_inSetup");
    addCheck("CheckBox_Setup_NoMessages_inSetup", 2);
    ++row;
    // Column 0 has no stretch because its boxes already span into column 1.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(options);

    // The language: chosen from the files that exist, applied with its own button.
    auto *language = new QWidget(section);
    auto *line = new QHBoxLayout(language);
    line->setContentsMargins(0, 6, 0, 0);
    line->setSpacing(12);
    QLabel *caption = newLabel(language, QStringLiteral("Label_Setup_language"));
    // The combo box is created empty here, with only a minimum width and a visible-item limit.
    auto *list = new QComboBox(language);
    list->setObjectName(QStringLiteral("ComboBox_Setup_Language"));
    list->setMinimumWidth(220);
    list->setMaxVisibleItems(20);
    caption->setBuddy(list);
    auto *apply = new TWUF_HTMLLabel(language);
    apply->setObjectName(QStringLiteral("WUF_HTMLLabel_Setup_Language"));
    apply->setCursor(Qt::PointingHandCursor);
    apply->setMinimumSize(180, 28);
    // It acts as a button: the page's font, centred on a button-like field, not a 16 pt heading.
    apply->setFont(QApplication::font());
    apply->setTextAlignment(TWUF_HTMLLabel::taCenter);
    apply->setTextvAlignment(TWUF_HTMLLabel::tvaMiddle);
    QPalette applyColors = apply->palette();
    applyColors.setColor(QPalette::Window, QColor(0xE3, 0xEC, 0xF7));
    apply->setPalette(applyColors);
    apply->setAutoFillBackground(true);
    // The apply field starts disabled.
    apply->setEnabled(false);
    line->addWidget(caption);
    line->addWidget(list);
    line->addWidget(apply);
    line->addStretch(1);
    layout->addWidget(language);
    // Each change of the current index calls languageChosen.
    connect(list, &QComboBox::currentIndexChanged, this, &TSetupPage::languageChosen);
    // The handler checks isEnabled again, so a clicked signal from the disabled field emits
    // nothing.
    connect(apply, &TWUF_HTMLLabel::clicked, this, [this, apply] {
        if (apply->isEnabled())
            emit languageApplyRequested();
    });
    return section;
}

QWidget *TSetupPage::buildPrintSection()
{
    QVBoxLayout *layout = nullptr;
    QWidget *section = newSection(QStringLiteral("Panel_dummy_setup_print"),
                                  QStringLiteral("Label_Setup_Heading_Print"), &layout);

    layout->addWidget(
        newCheckGrid(section,
                     {"CheckBox_Setup_Print_EndlessHeight", "CheckBox_Setup_PDFExport_ShowDialog",
                      "CheckBox_Setup_PDFExport_ShowProgress", "CheckBox_Setup_PDFExport_OpenAfterExport"},
                     2));
    QGridLayout *grid = nullptr;

    layout->addWidget(newHeading(section, QStringLiteral("Label_Setup_PDFGeneral")));
    QWidget *info = newOptionGrid(section, &grid);
    // The six edits go two per row, in row i/2 and column i%2. For example, index 3 goes to row 1,
    // column 1. Each edit reports its own text changes to onChanged.
    const char *infoEdits[] = {"WUF_WatermarkEdit_Setup_PDFTitle",   "WUF_WatermarkEdit_Setup_PDFAuthor",
                               "WUF_WatermarkEdit_Setup_PDFSubject", "WUF_WatermarkEdit_Setup_PDFKeywords",
                               "WUF_WatermarkEdit_Setup_PDFCreator", "WUF_WatermarkEdit_Setup_PDFProducer"};
    for (int i = 0; i < 6; ++i) {
        auto *edit = new TWUF_WatermarkEdit(info);
        edit->setObjectName(QString::fromLatin1(infoEdits[i]));
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { onChanged(edit); });
        grid->addWidget(edit, i / 2, i % 2);
    }
    layout->addWidget(info);

    layout->addWidget(newHeading(section, QStringLiteral("Label_Setup_PDFPreferences")));
    QWidget *preferences =
        newCheckGrid(section,
                     {"CheckBox_Setup_PDFExport_Compressed", "CheckBox_Setup_PDFExport_EmbeddedFonts",
                      "CheckBox_Setup_PDFExport_PrintOptimized", "CheckBox_Setup_PDFExport_Outline",
                      "CheckBox_Setup_PDFExport_Transparency", "CheckBox_Setup_PDFExport_Background"},
                     2, &grid);

    // The background picture: path, choose and clear, and a preview.
    auto *pathLine = new QHBoxLayout;
    auto *path = new TWUF_WatermarkEdit(preferences);
    path->setObjectName(QStringLiteral("WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose"));
    // The path can only be changed by chooseBackground and clearBackground, not typed.
    path->setReadOnly(true);
    QWidget *choose = newButton(preferences, QStringLiteral("Panel_Setup_PDFExport_BackgroundChoose"));
    QWidget *clear = newButton(preferences, QStringLiteral("Panel_Setup_PDFExport_BackgroundClear"));
    choose->setFixedWidth(36);
    pathLine->addWidget(path, 1);
    pathLine->addWidget(choose);
    pathLine->addWidget(clear);
    // The path line and the preview go into rows 3 and 4 of the preferences check grid. Each spans
    // both columns.
    grid->addLayout(pathLine, 3, 0, 1, 2);
    // This member must exist before updateBackgroundPreview runs, because that function draws into
    // it unconditionally.
    m_backgroundPreview = newLabel(preferences, QStringLiteral("Image_Setup_PDFExport_Background"));
    m_backgroundPreview->setFixedSize(kPreviewSize);
    m_backgroundPreview->setAlignment(Qt::AlignCenter);
    m_backgroundPreview->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(m_backgroundPreview, 4, 0, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(preferences);
    // On every path change the preview refreshes first, then onChanged is called.
    connect(path, &QLineEdit::textChanged, this, [this, path] {
        updateBackgroundPreview();
        onChanged(path);
    });
    connect(static_cast<QPushButton *>(choose), &QPushButton::clicked, this, &TSetupPage::chooseBackground);
    connect(static_cast<QPushButton *>(clear), &QPushButton::clicked, this, &TSetupPage::clearBackground);
    // The path edit is still empty at this point, so the default picture is shown.
    updateBackgroundPreview();

    // Protection: the two passwords, masked while they hold text, with an eye that shows them while
    // the mouse button is held on it; then the permissions.
    layout->addWidget(newHeading(section, QStringLiteral("Label_Setup_PDFProtectionFlags")));
    QWidget *protection = newOptionGrid(section, &grid);
    // Each row names the caption, the edit and the eye image for one password.
    const char *passwords[][3] = {{"Label_Setup_PDFUserPasswordCaption",
                                   "WUF_WatermarkEdit_Setup_PDFUserPassword", "Image_Setup_PDFUserPassword"},
                                  {"Label_Setup_PDFOwnerPasswordCaption",
                                   "WUF_WatermarkEdit_Setup_PDFOwnerPassword",
                                   "Image_Setup_PDFOwnerPassword"}};
    for (int i = 0; i < 2; ++i) {
        QLabel *caption = newLabel(protection, QString::fromLatin1(passwords[i][0]));
        auto *edit = new TWUF_WatermarkEdit(protection);
        edit->setObjectName(QString::fromLatin1(passwords[i][1]));
        caption->setBuddy(edit);
        QLabel *eye = newLabel(protection, QString::fromLatin1(passwords[i][2]));
        eye->setPixmap(QIcon(pdfEyeIconPath(false)).pixmap(QSize(20, 20)));
        eye->setCursor(Qt::PointingHandCursor);
        grid->addWidget(caption, i, 0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(eye, i, 2);
        // Each edit change switches the mask first and then calls onChanged.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            updatePasswordMask(edit);
            onChanged(edit);
        });
    }
    const char *permissions[] = {"CheckBox_Setup_PDFExport_PF_ePrint", "CheckBox_Setup_PDFExport_PF_eModify",
                                 "CheckBox_Setup_PDFExport_PF_eCopy", "CheckBox_Setup_PDFExport_PF_eAnnot"};
    // Rows 0 and 1 hold the passwords, so the permissions start at row 2. Even indexes go in
    // column 0 with a span of 1. Odd indexes start at column 1 and span 2, under the edit and the
    // eye. For example, index 3 goes to row 3, columns 1 and 2.
    for (int i = 0; i < 4; ++i)
        grid->addWidget(newCheckBox(protection, QString::fromLatin1(permissions[i])), 2 + i / 2,
                        i % 2 == 0 ? 0 : 1, 1, i % 2 == 0 ? 1 : 2);
    grid->setColumnStretch(1, 1);
    layout->addWidget(protection);

    layout->addWidget(newHeading(section, QStringLiteral("Label_Setup_PDFViewerTab")));
    layout->addWidget(
        newCheckGrid(section,
                     {"CheckBox_Setup_PDFExport_HideToolbar", "CheckBox_Setup_PDFExport_HideMenubar",
                      "CheckBox_Setup_PDFExport_HideWindowUI", "CheckBox_Setup_PDFExport_FitWindow",
                      "CheckBox_Setup_PDFExport_CenterWindow", "CheckBox_Setup_PDFExport_PrintScaling"},
                     2));
    return section;
}

// Runs on each text change. The first typed character switches to Password, and clearing the edit
// switches back to Normal.
void TSetupPage::updatePasswordMask(QLineEdit *edit)
{
    // Masked while it holds text; empty it shows its watermark in the clear.
    edit->setEchoMode(edit->text().isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

// Finds the path edit by object name. It shows the decoded picture only when the path is
// non-empty, names an existing regular file, and readPicture succeeds. In every other case it
// shows the default picture. The 4x4 reduction leaves room for the label's frame. With the 120x160
// label the target is 116x156, so a 240x160 decode is shown at 116x77.
void TSetupPage::updateBackgroundPreview()
{
    auto *path = findChild<QLineEdit *>(QStringLiteral("WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose"));
    QImage picture;
    if (path && !path->text().isEmpty() && QFileInfo(path->text()).isFile())
        picture = readPicture(path->text());
    const QPixmap shown = picture.isNull() ? defaultPdfBackgroundPicture() : QPixmap::fromImage(picture);
    m_backgroundPreview->setPixmap(shown.scaled(m_backgroundPreview->size() - QSize(4, 4),
                                                Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TSetupPage::chooseBackground()
{
    // An empty result means the user cancelled, and nothing changes.
    const QString file = pictureChooser()(this);
    if (file.isEmpty())
        return;
    // Rejects oversized, unknown or undecodable files before they reach the path. The message
    // fills its placeholder with the path in native separators, and the current path stays as it
    // was.
    if (readPicture(file).isNull()) {
        TForm_MessageBox::instance()->SetCombinedProperty(
            {ProgramText(QStringLiteral("sKavu_Setup_Caption")),
             ProgramText(QStringLiteral("sKavu_Setup_PictureUnreadable")).arg(QDir::toNativeSeparators(file)),
             GetLangString(QStringLiteral("Message_OK"))});
        ShowMessageBox_Thread();
        return;
    }
    if (auto *path =
            findChild<QLineEdit *>(QStringLiteral("WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose")))
        path->setText(file);
    Setup_Click();
}

// Clearing a non-empty path already refreshes the preview through textChanged. The explicit call
// below covers the case where the path was already empty or the edit was not found.
void TSetupPage::clearBackground()
{
    if (auto *path =
            findChild<QLineEdit *>(QStringLiteral("WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose")))
        path->clear();
    updateBackgroundPreview();
    Setup_Click();
}
