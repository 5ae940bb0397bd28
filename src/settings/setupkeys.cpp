/*
 * Describes each stored setting once, as a TSetupKey holding its section, key name, kind, default,
 * settings-page control name and a function that finds its field inside a TSetupData. The read and
 * write routines walk setupKeys() in table order and reach each field through the typed accessors;
 * the two lookups map a key name or a control name to its entry through hashes built on first use.
 * The table, the hashes and the section list are function-local statics, built once and then only
 * read. Font entries use their key as the file section, so the nine part names cover the plain
 * keys only.
 */
#include "settings/setupkeys.h"

#include <QHash>

// Yields the bool field of this entry inside data; member(data) returns the field's address as
// void*, and the cast is right only because the entry's kind says what lies there.
bool &TSetupKey::boolean(TSetupData &data) const
{
    // Precondition: the entry is Boolean; Q_ASSERT checks it only in debug builds.
    Q_ASSERT(type == TSetupKeyType::Boolean);
    return *static_cast<bool *>(member(data));
}

// Integer and Color entries both keep their value in an int field, so one accessor serves both
// kinds, and setupRead and setupWrite treat the two alike.
int &TSetupKey::integer(TSetupData &data) const
{
    Q_ASSERT(type == TSetupKeyType::Integer || type == TSetupKeyType::Color);
    // The reference points straight into data, so a write through it changes the setting itself.
    return *static_cast<int *>(member(data));
}

// Yields the QString field of a String entry; setupRead assigns the read text through it,
// setupWrite reads it back.
QString &TSetupKey::text(TSetupData &data) const
{
    Q_ASSERT(type == TSetupKeyType::String);
    return *static_cast<QString *>(member(data));
}

// Hands out the whole TKavuFont; setupReadFont and setupWriteFont then move its five values under
// a section named by the entry's key.
TKavuFont &TSetupKey::font(TSetupData &data) const
{
    Q_ASSERT(type == TSetupKeyType::Font);
    return *static_cast<TKavuFont *>(member(data));
}

namespace {

// The member is reached through a capture-less lambda, so the type of every entry is checked by the
// compiler against the member it names.
// clang-format off
#define KAVU_MEMBER(part, name, ctype) \
    [](TSetupData &d) -> void * { ctype &m = d.part.name; return &m; }
// Full form for a bool field: the section is the stringized part, key and control are given
// separately, def becomes the number default (0 or 1 in the table) and the text default stays
// empty. The arguments follow TSetupKey's field order: part, key, kind, number default, text
// default, control, accessor. KBX on an int field would not compile, since a bool reference cannot
// bind to it.
#define KBX(part, name, key, def, control) \
    TSetupKey{QStringLiteral(#part), QStringLiteral(key), TSetupKeyType::Boolean, def, QString(), \
              QStringLiteral(control), KAVU_MEMBER(part, name, bool)}
// Same layout for an int field of kind Integer; def is the number ReadInteger falls back to when
// the key is missing.
#define KIX(part, name, key, def, control) \
    TSetupKey{QStringLiteral(#part), QStringLiteral(key), TSetupKeyType::Integer, def, QString(), \
              QStringLiteral(control), KAVU_MEMBER(part, name, int)}
// Color entries are ints too and only the kind differs, so a caller that checks the kind can tell
// a color from a plain number.
#define KCX(part, name, key, def, control) \
    TSetupKey{QStringLiteral(#part), QStringLiteral(key), TSetupKeyType::Color, def, QString(), \
              QStringLiteral(control), KAVU_MEMBER(part, name, int)}
// For a QString field the number default is 0 and def becomes the text default, which ReadString
// returns for a missing key.
#define KSX(part, name, key, def, control) \
    TSetupKey{QStringLiteral(#part), QStringLiteral(key), TSetupKeyType::String, 0, QStringLiteral(def), \
              QStringLiteral(control), KAVU_MEMBER(part, name, QString)}
// Font entries carry neither number nor text default; setupRead passes kavuDefaultSettingsFont()
// for each of them instead.
#define KFX(part, name, key, control) \
    TSetupKey{QStringLiteral(#part), QStringLiteral(key), TSetupKeyType::Font, 0, QString(), \
              QStringLiteral(control), KAVU_MEMBER(part, name, TKavuFont)}
// Short forms for the usual case where the member name is also the file key and the control name:
// e.g. KB(General, CheckBox_Setup_ShowSplash, 1) gives section "General", key and control
// "CheckBox_Setup_ShowSplash" and default 1.
#define KB(part, name, def) KBX(part, name, #name, def, #name)
// Integer short form; the X forms are needed only where key or control differ from the member
// name.
#define KI(part, name, def) KIX(part, name, #name, def, #name)
// Color short form; the defaults are stored numbers as the settings file holds them.
#define KC(part, name, def) KCX(part, name, #name, def, #name)
// String short form; an empty def gives an empty default text.
#define KS(part, name, def) KSX(part, name, #name, def, #name)
// Font short form; since fonts use their key as section, the member name becomes the section name
// in the file.
#define KF(part, name) KFX(part, name, #name, #name)
// clang-format on

QList<TSetupKey> buildKeys()
{
    // Order matters: setupRead reads and setupWrite writes in this order, and a bad number stops
    // setupRead at that entry. The five MainForm geometry entries have an empty control name.
    // Where names differ the X forms spell them out: ComboBox_Setup_Alignment_Regalfach is stored
    // and looked up as "ComboBox_Setup_Alignment_RegalFach", while the Detail alignment keeps the
    // key "ComboBox_Setup_Alignment_Detail_Regalfach" with the control
    // "ComboBox_Setup_Alignment_Detail_RegalFach". The hash lookups compare exactly, so that
    // letter case counts there. Edit_books_filter is reached through the control
    // "WUF_WatermarkEdit_books_filter".
    return {
        KIX(MainForm, aLeft, "aLeft", 64, ""),
        KIX(MainForm, aTop, "aTop", 64, ""),
        KIX(MainForm, aWidth, "aWidth", 1280, ""),
        KIX(MainForm, aHeight, "aHeight", 800, ""),
        KBX(MainForm, aMaximized, "aMaximized", 0, ""),
        KB(MainForm, CheckBox_Nav_Filter_Show, 0),
        KB(MainForm, CheckBox_books_Filter_Enabled, 0),
        KSX(MainForm, Edit_books_filter, "Edit_books_filter", "", "WUF_WatermarkEdit_books_filter"),
        KB(MainForm, CheckBox_books_filter_bigsmall, 0),
        KB(MainForm, CheckBox_books_filter_wholeword, 0),
        KB(MainForm, CheckBox_books_filter_name, 0),
        KB(MainForm, CheckBox_books_filter_author, 0),
        KB(MainForm, CheckBox_books_filter_borrow, 0),
        KB(MainForm, CheckBox_books_filter_publisher, 0),
        KB(MainForm, CheckBox_nav_books_showdetail, 1),
        KB(AddBook, WUFAutoSizeCheckBox_addbook_wwwlookup, 1),
        KB(AddBook, WUFAutoSizeCheckBox_addbook_wwwlookup_isbn, 0),
        KB(AddBook, WUFAutoSizeCheckBox_addbook_wwwlookup_title, 0),
        KB(AddBook, WUFAutoSizeCheckBox_addbook_wwwlookup_author, 0),
        KB(AddBook, WUFAutoSizeCheckBox_addbook_wwwlookup_publisher, 0),
        KB(AddBook, WUFAutoSizeCheckBox_addbook_wwwlookup_kategory, 0),
        KB(AddBook, WUFAutoSizeCheckBox_addbook_wwwlookup_language, 0),
        KB(AddBook, CheckBox_addbook_clearfields, 1),
        KB(AddBook, CheckBox_SearchFilter_webreader, 0),
        KB(AddBook, CheckBox_SearchFilter_pdf, 0),
        KB(AddBook, CheckBox_SearchFilter_epub, 0),
        KB(AddBook, CheckBox_SearchFilter_preview, 1),
        KB(AddBook, CheckBox_Setup_ISBNAutoGet, 1),
        KI(AddBook, SpinEdit_Setup_ISBNApiWWW, 10),
        KB(AddBook, CheckBox_Setup_NeverLoadImage, 1),
        KB(AddBook, RadioButton_SearchFilter_google, 1),
        KB(AddBook, CheckBox_SearchFilter_google_isbn, 1),
        KB(AddBook, CheckBox_SearchFilter_google_title, 1),
        KB(AddBook, CheckBox_SearchFilter_google_author, 1),
        KB(AddBook, CheckBox_SearchFilter_google_publisher, 0),
        KB(AddBook, CheckBox_SearchFilter_google_kategory, 0),
        KB(AddBook, CheckBox_SearchFilter_google_language, 0),
        KS(AddBatch, WUF_WatermarkEdit_BatchISBN, ""),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_author, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_publisher, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_publishdate, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_price, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_isbn10, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_isbn13, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_epub, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_pdf, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_webreader, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_preview, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_description, 1),
        KB(AddBatch, WUF_AutoSizeCheckBox_addbatch_thumbnail, 1),
        KB(AddBatch, CheckBox_addBatch_AddAll, 0),
        KB(AddBatch, CheckBox_addBatch_PlaySound, 1),
        KB(AddBatch, RadioButton_addBatch_SND1, 0),
        KB(AddBatch, RadioButton_addBatch_SND2, 1),
        KB(AddBatch, RadioButton_addBatch_SND3, 0),
        KB(AddBatch, RadioButton_addBatch_SND4, 0),
        KB(AddBatch, RadioButton_addBatch_SND5, 0),
        KS(AddBatch, WUF_WatermarkEdit_addBatch_SND5, ""),
        KB(AddBatch, CheckBox_addBatch_CheckInvalid, 1),
        KB(AddBatch, CheckBox_addBatch_ClearOnInvalid, 1),
        KB(AddBatch, CheckBox_addBatch_ClearAlways, 1),
        KB(AddBatch, CheckBox_addBatch_CheckDoubles, 1),
        KI(AddBatch, SpinEdit_addBatch_ClearOnInvalid, 500),
        KB(AddBatch, CheckBox_addBatch_Focus, 1),
        KB(AddBatch, CheckBox_addBatch_RepeatRESTRequest, 1),
        KI(AddBatch, SpinEdit_addBatch_RepeatRESTRequest, 5),
        KB(AddBatch, CheckBox_addBatch_ShowDetails, 1),
        KB(General, CheckBox_Setup_SaveonExit, 1),
        KB(General, CheckBox_Setup_MauszeigerTipps, 1),
        KI(General, SpinEdit_Setup_Mauszeigertipps, 2250),
        KB(General, CheckBox_Setup_ShowSplash, 1),
        KB(General, CheckBox_Setup_LessQuestions, 0),
        KB(General, CheckBox_Setup_NoQuestion_Overwrite, 0),
        KB(General, CheckBox_Setup_NoQuestions, 0),
        KB(General, CheckBox_Setup_MessageBox_AutoHide, 1),
        KI(General, SpinEdit_Setup_MessageBox_AutoHide, 10),
        KS(General, ComboBox_Setup_Language, "German (Germany)"),
        KB(General, CheckBox_Setup_ShowVersionInCaption, 1),
        KB(General, CheckBox_Setup_HoverNavigation, 1),
        KB(General, CheckBox_Setup_FastRetrieve, 0),
        KB(General, CheckBox_Setup_NoQuestions_inSetup, 0),
        KB(General, CheckBox_Setup_NoMessages_inSetup, 0),
        KB(Authors, CheckBox_Setup_addauthor_clearfields, 1),
        KB(Authors, CheckBox_Setup_addauthor_AutoSizeWidth, 0),
        KB(Authors, CheckBox_Setup_addauthor_DrawColor, 1),
        KC(Authors, ColorBox_Setup_addauthor_DataGridBackGroundA, 15855593),
        KC(Authors, ColorBox_Setup_addauthor_DataGridBackGroundB, 16772063),
        KB(Authors, Checkbox_Setup_addauthor_EigenerFont, 0),
        KI(Authors, ComboBox_Setup_addauthor_TextAlignment_ID, 0),
        KI(Authors, ComboBox_Setup_addauthor_TextAlignment_LastName, 0),
        KI(Authors, ComboBox_Setup_addauthor_TextAlignment_FirstName, 0),
        KI(Authors, ComboBox_Setup_addauthor_TextAlignment_BirthDate, 0),
        KI(Authors, ComboBox_Setup_addauthor_TextAlignment_BirthPlace, 0),
        KI(Authors, ComboBox_Setup_addauthor_TextAlignment_DeathDate, 0),
        KI(Authors, ComboBox_Setup_addauthor_TextAlignment_URL, 0),
        KI(Authors, ComboBox_Setup_addauthor_TextAlignment_Remarks, 0),
        KF(Authors, Panel_Setup_addauthor_Font_ID),
        KF(Authors, Panel_Setup_addauthor_Font_LastName),
        KF(Authors, Panel_Setup_addauthor_Font_FirstName),
        KF(Authors, Panel_Setup_addauthor_Font_BirthDate),
        KF(Authors, Panel_Setup_addauthor_Font_BirthPlace),
        KF(Authors, Panel_Setup_addauthor_Font_DeathDate),
        KF(Authors, Panel_Setup_addauthor_Font_URL),
        KF(Authors, Panel_Setup_addauthor_Font_Remarks),
        KB(Authors, WUF_AutoSizeCheckBox_AuthorFilterOnOff, 0),
        KB(Authors, WUF_AutoSizeCheckBox_AuthorFilter_FirstName, 1),
        KB(Authors, WUF_AutoSizeCheckBox_AuthorFilter_LastName, 1),
        KB(Authors, WUF_AutoSizeCheckBox_AuthorFilter_CompleteText, 0),
        KB(FontColor, CheckBox_Setup_AutoSizeWidth, 0),
        KB(FontColor, CheckBox_Setup_DrawColor, 1),
        KC(FontColor, ColorBox_Setup_DataGridBackGroundA, 15855593),
        KC(FontColor, ColorBox_Setup_DataGridBackGroundB, 16772063),
        KB(FontColor, CheckBox_DBGrid_Kavu_EigenerFont, 0),
        KI(FontColor, ComboBox_Setup_Alignment_BookID, 0),
        KI(FontColor, ComboBox_Setup_Alignment_BookName, 0),
        KI(FontColor, ComboBox_Setup_Alignment_Price, 0),
        KI(FontColor, ComboBox_Setup_Alignment_PublishDate, 0),
        KI(FontColor, ComboBox_Setup_Alignment_BorrowTo, 0),
        KI(FontColor, ComboBox_Setup_Alignment_BorrowDate, 0),
        KI(FontColor, ComboBox_Setup_Alignment_ISBN10, 0),
        KI(FontColor, ComboBox_Setup_Alignment_ISBN13, 0),
        KI(FontColor, ComboBox_Setup_Alignment_Regal, 0),
        KIX(FontColor, ComboBox_Setup_Alignment_Regalfach, "ComboBox_Setup_Alignment_RegalFach", 0,
            "ComboBox_Setup_Alignment_RegalFach"),
        KF(FontColor, Panel_Setup_Font_DataGrid_BookID),
        KF(FontColor, Panel_Setup_Font_DataGrid_BookName),
        KF(FontColor, Panel_Setup_Font_DataGrid_Price),
        KF(FontColor, Panel_Setup_Font_DataGrid_PublishDate),
        KF(FontColor, Panel_Setup_Font_DataGrid_BorrowTo),
        KF(FontColor, Panel_Setup_Font_DataGrid_BorrowDate),
        KF(FontColor, Panel_Setup_Font_DataGrid_ISBN10),
        KF(FontColor, Panel_Setup_Font_DataGrid_ISBN13),
        KF(FontColor, Panel_Setup_Font_DataGrid_Regal),
        KFX(FontColor, Panel_Setup_Font_DataGrid_Regalfach, "Panel_Setup_Font_DataGrid_RegalFach",
            "Panel_Setup_Font_DataGrid_RegalFach"),
        KB(Detail, CheckBox_Setup_ShowDetailText, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_rating, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_regalfach, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_regal, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_description, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_thumbnail, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_borrow_to, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_borrow_date, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_isbn10, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_isbn13, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_ID, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_name, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_publishdate, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_price, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_author, 1),
        KB(Detail, CheckBox_Setup_ShowDetailText_book_publisher, 1),
        KB(Detail, CheckBox_Setup_ShowDetailImage, 1),
        KB(Detail, CheckBox_Setup_ShowDetailRating, 1),
        KB(Detail, CheckBox_Setup_ShowDetailMemo, 1),
        KC(Detail, ColorBox_Setup_Detail_TextBackGroundA, 15855593),
        KC(Detail, ColorBox_Setup_Detail_TextBackGroundB, 16772063),
        KB(Detail, CheckBox_Setup_Details_Font, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_ID, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_BookName, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_Price, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_Author, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_Publisher, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_PublishDate, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_BorrowTo, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_BorrowDate, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_ISBN10, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_ISBN13, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_Description, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_Thumbnail, 0),
        KI(Detail, ComboBox_Setup_Alignment_Detail_Regal, 0),
        KIX(Detail, ComboBox_Setup_Alignment_Detail_Regalfach, "ComboBox_Setup_Alignment_Detail_Regalfach", 0,
            "ComboBox_Setup_Alignment_Detail_RegalFach"),
        KI(Detail, ComboBox_Setup_Alignment_Detail_Rating, 0),
        KF(Detail, Panel_Setup_Font_Detail_ID),
        KF(Detail, Panel_Setup_Font_Detail_BookName),
        KF(Detail, Panel_Setup_Font_Detail_Price),
        KF(Detail, Panel_Setup_Font_Detail_Author),
        KF(Detail, Panel_Setup_Font_Detail_Publisher),
        KF(Detail, Panel_Setup_Font_Detail_PublishDate),
        KF(Detail, Panel_Setup_Font_Detail_BorrowTo),
        KF(Detail, Panel_Setup_Font_Detail_BorrowDate),
        KF(Detail, Panel_Setup_Font_Detail_ISBN10),
        KF(Detail, Panel_Setup_Font_Detail_ISBN13),
        KF(Detail, Panel_Setup_Font_Detail_Description),
        KF(Detail, Panel_Setup_Font_Detail_Thumbnail),
        KF(Detail, Panel_Setup_Font_Detail_Regal),
        KFX(Detail, Panel_Setup_Font_Detail_Regalfach, "Panel_Setup_Font_Detail_Regalfach",
            "Panel_Setup_Font_Detail_RegalFach"),
        KF(Detail, Panel_Setup_Font_Detail_Rating),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_ID, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_BookName, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Price, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Author, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Publisher, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_PublishDate, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_BorrowTo, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_BorrowDate, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_ISBN10, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_ISBN13, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Description, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Thumbnail, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Regal, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_RegalFach, 0),
        KB(Detail, WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Rating, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_ID, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_BookName, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_Price, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_Author, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_Publisher, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_PublishDate, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_BorrowTo, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_BorrowDate, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_ISBN10, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_ISBN13, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_Description, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_Thumbnail, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_Regal, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_RegalFach, 0),
        KC(Detail, ColorBox_Setup_Font_Detail_Bezeichner_Rating, 0),
        KB(Print, CheckBox_Setup_Print_EndlessHeight, 0),
        KB(Print, CheckBox_Setup_PDFExport_ShowDialog, 0),
        KB(Print, CheckBox_Setup_PDFExport_ShowProgress, 0),
        KB(Print, CheckBox_Setup_PDFExport_OpenAfterExport, 0),
        KS(Print, WUF_WatermarkEdit_Setup_PDFTitle, ""),
        KS(Print, WUF_WatermarkEdit_Setup_PDFAuthor, ""),
        KS(Print, WUF_WatermarkEdit_Setup_PDFSubject, ""),
        KS(Print, WUF_WatermarkEdit_Setup_PDFKeywords, ""),
        KS(Print, WUF_WatermarkEdit_Setup_PDFCreator, ""),
        KS(Print, WUF_WatermarkEdit_Setup_PDFProducer, ""),
        KS(Print, WUF_WatermarkEdit_Setup_PDFUserPassword, ""),
        KS(Print, WUF_WatermarkEdit_Setup_PDFOwnerPassword, ""),
        KB(Print, CheckBox_Setup_PDFExport_Compressed, 0),
        KB(Print, CheckBox_Setup_PDFExport_EmbeddedFonts, 0),
        KB(Print, CheckBox_Setup_PDFExport_Background, 0),
        KS(Print, WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose, ""),
        KB(Print, CheckBox_Setup_PDFExport_PrintOptimized, 0),
        KB(Print, CheckBox_Setup_PDFExport_Outline, 0),
        KB(Print, CheckBox_Setup_PDFExport_Transparency, 0),
        KB(Print, CheckBox_Setup_PDFExport_PF_ePrint, 0),
        KB(Print, CheckBox_Setup_PDFExport_PF_eModify, 0),
        KB(Print, CheckBox_Setup_PDFExport_PF_eCopy, 0),
        KB(Print, CheckBox_Setup_PDFExport_PF_eAnnot, 0),
        KB(Print, CheckBox_Setup_PDFExport_HideToolbar, 0),
        KB(Print, CheckBox_Setup_PDFExport_HideMenubar, 0),
        KB(Print, CheckBox_Setup_PDFExport_HideWindowUI, 0),
        KB(Print, CheckBox_Setup_PDFExport_FitWindow, 0),
        KB(Print, CheckBox_Setup_PDFExport_CenterWindow, 0),
        KB(Print, CheckBox_Setup_PDFExport_PrintScaling, 0),
        KB(Menus, CheckBox_Setup_MenuItemColors, 1),
        KC(Menus, ColorBox_Setup_MenuItemBackColorHead, 15793151),
        KC(Menus, ColorBox_Setup_MenuItemFontColorHead, 0),
        KC(Menus, ColorBox_Setup_MenuItemBackColor, 15793151),
        KC(Menus, ColorBox_Setup_MenuItemFontColor, 7748106),
        KC(Menus, ColorBox_Setup_MenuItemBackColorChecked, 7748106),
        KC(Menus, ColorBox_Setup_MenuItemFontColorChecked, 15793151),
        KC(Menus, ColorBox_Setup_MenuItemBackColorSelected, 15793151),
        KC(Menus, ColorBox_Setup_MenuItemFontColorSelected, 255),
        KC(Menus, ColorBox_Setup_MenuItemFontLines, 255),
        KC(Menus, ColorBox_Setup_MenuItemBackLines, 15793151),
        KF(Menus, Panel_Setup_Menus_Font),
        KB(Menus, CheckBox_Setup_Menu_Trennlinien, 1),
        KB(Menus, RadioButton_Setup_Menu_TrennlinienStil_01, 1),
        KB(Menus, RadioButton_Setup_Menu_TrennlinienStil_02, 0),
        KB(Menus, RadioButton_Setup_Menu_TrennlinienStil_03, 0),
        KB(Menus, RadioButton_Setup_Menu_TrennlinienStil_04, 0),
        KB(Menus, RadioButton_Setup_Menu_TrennlinienStil_05, 0),
        KB(Menus, RadioButton_Setup_Menu_TrennlinienStil_06, 0),
        KB(Menus, RadioButton_Setup_Menu_TextVertical_01, 1),
        KB(Menus, RadioButton_Setup_Menu_TextVertical_02, 0),
        KB(Menus, RadioButton_Setup_Menu_TextVertical_03, 0),
        KB(Menus, RadioButton_Setup_Menu_TextHorizontal_01, 1),
        KB(Menus, RadioButton_Setup_Menu_TextHorizontal_02, 0),
        KB(Menus, RadioButton_Setup_Menu_TextHorizontal_03, 0),
        KB(Menus, CheckBox_Setup_Menu_UnterstricheneBuchstaben, 0),
        KB(Menus, CheckBox_Setup_Menu_RundeEcken, 0),
        KI(Menus, SpinEdit_Setup_Menu_ItemLines_Dicke, 1),
        KB(Menus, CheckBox_Setup_Menu_ItemLines_Shadow, 0),
        KI(Menus, SpinEdit_Setup_Menu_ItemSelected_Abstand, 1),
    };
}

#undef KB
#undef KI
#undef KC
#undef KS
#undef KF
#undef KBX
#undef KIX
#undef KCX
#undef KSX
#undef KFX
#undef KAVU_MEMBER

} // namespace

// The one table instance; being a const static it is not changed after buildKeys fills it, which
// keeps the entry addresses stored in the two hashes valid for the whole run.
const QList<TSetupKey> &setupKeys()
{
    // C++ runs this initialization once, also when several threads make the first call at the same
    // time.
    static const QList<TSetupKey> keys = buildKeys();
    // Callers get a reference, not a copy, so every caller sees the same entry addresses.
    return keys;
}

// Finds an entry by its file key; nullptr for an unknown key, and letter case matters.
const TSetupKey *findSetupKey(const QString &key)
{
    // Built on first use from the addresses of the entries in the static table; a key that
    // occurred twice would map to its later entry, because insert replaces.
    static const QHash<QString, const TSetupKey *> index = [] {
        QHash<QString, const TSetupKey *> h;
        for (const TSetupKey &k : setupKeys())
            h.insert(k.key, &k);
        return h;
    }();
    // value returns the given nullptr for a missing key without adding it to the hash, so the
    // static stays unchanged.
    return index.value(key, nullptr);
}

// Finds the entry behind a settings-page control name; nullptr if no entry has it.
const TSetupKey *findSetupKeyByControl(const QString &control)
{
    // Entries with an empty control, the five MainForm geometry values, are left out, so an empty
    // name finds nothing.
    static const QHash<QString, const TSetupKey *> index = [] {
        QHash<QString, const TSetupKey *> h;
        for (const TSetupKey &k : setupKeys())
            if (!k.control.isEmpty())
                h.insert(k.control, &k);
        return h;
    }();
    // Letter case matters, so "ComboBox_Setup_Alignment_Detail_RegalFach" finds the Detail
    // alignment while its key "ComboBox_Setup_Alignment_Detail_Regalfach" does not.
    return index.value(control, nullptr);
}

// The nine part names in the order they first appear in the table; the font sections, named by
// key, are not among them.
const QStringList &setupSections()
{
    static const QStringList sections{
        QStringLiteral("MainForm"), QStringLiteral("AddBook"), QStringLiteral("AddBatch"),
        QStringLiteral("General"),  QStringLiteral("Authors"), QStringLiteral("FontColor"),
        QStringLiteral("Detail"),   QStringLiteral("Print"),   QStringLiteral("Menus")};
    // A reference to the static list, valid for the whole run.
    return sections;
}
