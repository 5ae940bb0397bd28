/*
 * Declares plain value structs, one per settings section, gathered in TSetupData. They have no
 * behaviour, so a whole section copies or assigns with the default operators. Switches are bools,
 * spin values, combo entries and colours are ints, edits and paths are QStrings, and font panels
 * are TKavuFont. Passed to kavuColor, the common start value 0 of the colour ints gives opaque
 * black.
 */
#pragma once

#include "base/kavufont.h"

#include <QString>

// The whole user configuration. Each part matches a section of the settings file; a member bears the
// name of its settings key and of the control that shows it. Members start zero, false or empty; the
// start-up routine fills the fixed names and locations and the fonts, the settings file the rest.

struct TSetupData_MainForm
{
    // Window geometry starts at position 0,0 with zero size; nothing here keeps the width or
    // height positive.
    int aLeft = 0;
    int aTop = 0;
    int aWidth = 0;
    int aHeight = 0;
    bool aMaximized = false;
    bool CheckBox_Nav_Filter_Show = false;
    bool CheckBox_books_Filter_Enabled = false;
    // The filter text starts empty. The field flags below are independent bools, and nothing
    // requires at least one of them to be true.
    QString Edit_books_filter;
    bool CheckBox_books_filter_bigsmall = false;
    bool CheckBox_books_filter_wholeword = false;
    bool CheckBox_books_filter_name = false;
    bool CheckBox_books_filter_author = false;
    bool CheckBox_books_filter_borrow = false;
    bool CheckBox_books_filter_publisher = false;
    bool CheckBox_nav_books_showdetail = false;
    // Each flackern bool is paired with the int counter after it. Both start at false and 0, and
    // no link between them is enforced here.
    bool flackern_regal_add = false;
    int flackern_regal_add_counter = 0;
    bool flackern_regalfach_add = false;
    int flackern_regalfach_add_counter = 0;
    bool flackern_regal_delete = false;
    int flackern_regal_delete_counter = 0;
    bool flackern_regal_edit = false;
    int flackern_regal_edit_counter = 0;
    bool flackern_regalfach_edit = false;
    int flackern_regalfach_edit_counter = 0;
    bool flackern_regalfach_delete = false;
    int flackern_regalfach_delete_counter = 0;
    QString aCaption;
    // aPath and aFileName, like aDBPath and aDBFileName, are stored as separate strings; this
    // struct neither joins them nor checks that they exist.
    QString aPath;
    QString aFileName;
    QString aDBPath;
    QString aDBFileName;
    QString aLangCode;
    QString aVersion;
    QString aURL;
};

// Every member is a bool except SpinEdit_Setup_ISBNApiWWW.
struct TSetupData_AddBook
{
    bool WUFAutoSizeCheckBox_addbook_wwwlookup = false;
    bool WUFAutoSizeCheckBox_addbook_wwwlookup_isbn = false;
    bool WUFAutoSizeCheckBox_addbook_wwwlookup_title = false;
    bool WUFAutoSizeCheckBox_addbook_wwwlookup_author = false;
    bool WUFAutoSizeCheckBox_addbook_wwwlookup_publisher = false;
    bool WUFAutoSizeCheckBox_addbook_wwwlookup_kategory = false;
    bool WUFAutoSizeCheckBox_addbook_wwwlookup_language = false;
    bool CheckBox_addbook_clearfields = false;
    bool CheckBox_SearchFilter_webreader = false;
    bool CheckBox_SearchFilter_pdf = false;
    bool CheckBox_SearchFilter_epub = false;
    bool CheckBox_SearchFilter_preview = false;
    bool CheckBox_Setup_ISBNAutoGet = false;
    // Starts at 0; the struct sets no range for it.
    int SpinEdit_Setup_ISBNApiWWW = 0;
    bool CheckBox_Setup_NeverLoadImage = false;
    // The only radio flag in this section, so no sibling flags exist in the struct.
    bool RadioButton_SearchFilter_google = false;
    bool CheckBox_SearchFilter_google_isbn = false;
    bool CheckBox_SearchFilter_google_title = false;
    bool CheckBox_SearchFilter_google_author = false;
    bool CheckBox_SearchFilter_google_publisher = false;
    bool CheckBox_SearchFilter_google_kategory = false;
    bool CheckBox_SearchFilter_google_language = false;
};

// Combines two free-text fields with switches and two counters.
struct TSetupData_AddBatch
{
    // Starts empty, and the struct sets no limit on its length or content.
    QString WUF_WatermarkEdit_BatchISBN;
    bool WUF_AutoSizeCheckBox_addbatch_author = false;
    bool WUF_AutoSizeCheckBox_addbatch_publisher = false;
    bool WUF_AutoSizeCheckBox_addbatch_publishdate = false;
    bool WUF_AutoSizeCheckBox_addbatch_price = false;
    bool WUF_AutoSizeCheckBox_addbatch_isbn10 = false;
    bool WUF_AutoSizeCheckBox_addbatch_isbn13 = false;
    bool WUF_AutoSizeCheckBox_addbatch_epub = false;
    bool WUF_AutoSizeCheckBox_addbatch_pdf = false;
    bool WUF_AutoSizeCheckBox_addbatch_webreader = false;
    bool WUF_AutoSizeCheckBox_addbatch_preview = false;
    bool WUF_AutoSizeCheckBox_addbatch_description = false;
    bool WUF_AutoSizeCheckBox_addbatch_thumbnail = false;
    bool CheckBox_addBatch_AddAll = false;
    bool CheckBox_addBatch_PlaySound = false;
    // Five radio flags stored as independent bools. All start false, and nothing keeps exactly one
    // of them set.
    bool RadioButton_addBatch_SND1 = false;
    bool RadioButton_addBatch_SND2 = false;
    bool RadioButton_addBatch_SND3 = false;
    bool RadioButton_addBatch_SND4 = false;
    bool RadioButton_addBatch_SND5 = false;
    // Starts empty and is kept whether or not the fifth radio flag is set.
    QString WUF_WatermarkEdit_addBatch_SND5;
    bool CheckBox_addBatch_CheckInvalid = false;
    bool CheckBox_addBatch_ClearOnInvalid = false;
    bool CheckBox_addBatch_ClearAlways = false;
    bool CheckBox_addBatch_CheckDoubles = false;
    // Both counters in this section start at 0 and carry no bounds of their own.
    int SpinEdit_addBatch_ClearOnInvalid = 0;
    bool CheckBox_addBatch_Focus = false;
    bool CheckBox_addBatch_RepeatRESTRequest = false;
    int SpinEdit_addBatch_RepeatRESTRequest = 0;
    bool CheckBox_addBatch_ShowDetails = false;
};

// The Questions and Messages switches are separate bools. Combinations such as LessQuestions and
// NoQuestions both true are not prevented here.
struct TSetupData_General
{
    bool CheckBox_Setup_SaveonExit = false;
    bool CheckBox_Setup_MauszeigerTipps = false;
    // Kept beside the check box of nearly the same name; the int value is retained even while that
    // switch is false.
    int SpinEdit_Setup_Mauszeigertipps = 0;
    bool CheckBox_Setup_ShowSplash = false;
    bool CheckBox_Setup_LessQuestions = false;
    bool CheckBox_Setup_NoQuestion_Overwrite = false;
    bool CheckBox_Setup_NoQuestions = false;
    bool CheckBox_Setup_MessageBox_AutoHide = false;
    int SpinEdit_Setup_MessageBox_AutoHide = 0;
    // Holds the chosen language as text, not as a combo-box index.
    QString ComboBox_Setup_Language;
    bool CheckBox_Setup_ShowVersionInCaption = false;
    bool CheckBox_Setup_HoverNavigation = false;
    bool CheckBox_Setup_FastRetrieve = false;
    bool CheckBox_Setup_NoQuestions_inSetup = false;
    bool CheckBox_Setup_NoMessages_inSetup = false;
};

// Eight alignment ints and eight fonts, in the same column order: ID, LastName, FirstName,
// BirthDate, BirthPlace, DeathDate, URL, Remarks.
struct TSetupData_Authors
{
    bool CheckBox_Setup_addauthor_clearfields = false;
    bool CheckBox_Setup_addauthor_AutoSizeWidth = false;
    bool CheckBox_Setup_addauthor_DrawColor = false;
    // Passed to kavuColor, the start value 0 resolves to opaque black, not to transparent or to
    // the palette base.
    int ColorBox_Setup_addauthor_DataGridBackGroundA = 0;
    int ColorBox_Setup_addauthor_DataGridBackGroundB = 0;
    bool Checkbox_Setup_addauthor_EigenerFont = false;
    // Alignments are plain ints starting at 0; this header gives no mapping from number to
    // alignment.
    int ComboBox_Setup_addauthor_TextAlignment_ID = 0;
    int ComboBox_Setup_addauthor_TextAlignment_LastName = 0;
    int ComboBox_Setup_addauthor_TextAlignment_FirstName = 0;
    int ComboBox_Setup_addauthor_TextAlignment_BirthDate = 0;
    int ComboBox_Setup_addauthor_TextAlignment_BirthPlace = 0;
    int ComboBox_Setup_addauthor_TextAlignment_DeathDate = 0;
    int ComboBox_Setup_addauthor_TextAlignment_URL = 0;
    int ComboBox_Setup_addauthor_TextAlignment_Remarks = 0;
    // Each font starts as a default TKavuFont rather than as zero: empty name, Charset 1, colour
    // -16777208 (scheme index 8), size 8 and no style bits.
    TKavuFont Panel_Setup_addauthor_Font_ID;
    TKavuFont Panel_Setup_addauthor_Font_LastName;
    TKavuFont Panel_Setup_addauthor_Font_FirstName;
    TKavuFont Panel_Setup_addauthor_Font_BirthDate;
    TKavuFont Panel_Setup_addauthor_Font_BirthPlace;
    TKavuFont Panel_Setup_addauthor_Font_DeathDate;
    TKavuFont Panel_Setup_addauthor_Font_URL;
    TKavuFont Panel_Setup_addauthor_Font_Remarks;
    // Four filter switches, stored independently, all false at start.
    bool WUF_AutoSizeCheckBox_AuthorFilterOnOff = false;
    bool WUF_AutoSizeCheckBox_AuthorFilter_FirstName = false;
    bool WUF_AutoSizeCheckBox_AuthorFilter_LastName = false;
    bool WUF_AutoSizeCheckBox_AuthorFilter_CompleteText = false;
};

// Fourteen alignment ints and fourteen fonts in matching column order, BookID through Regalfach.
struct TSetupData_FontColor
{
    bool CheckBox_Setup_AutoSizeWidth = false;
    bool CheckBox_Setup_DrawColor = false;
    // At their start value both colours are equal, and kavuColor turns each into black.
    int ColorBox_Setup_DataGridBackGroundA = 0;
    int ColorBox_Setup_DataGridBackGroundB = 0;
    bool CheckBox_DBGrid_Kavu_EigenerFont = false;
    int ComboBox_Setup_Alignment_BookID = 0;
    int ComboBox_Setup_Alignment_BookName = 0;
    int ComboBox_Setup_Alignment_Price = 0;
    int ComboBox_Setup_Alignment_Author = 0;
    int ComboBox_Setup_Alignment_Publisher = 0;
    int ComboBox_Setup_Alignment_PublishDate = 0;
    int ComboBox_Setup_Alignment_BorrowTo = 0;
    int ComboBox_Setup_Alignment_BorrowDate = 0;
    int ComboBox_Setup_Alignment_ISBN10 = 0;
    int ComboBox_Setup_Alignment_ISBN13 = 0;
    int ComboBox_Setup_Alignment_Description = 0;
    int ComboBox_Setup_Alignment_Thumbnail = 0;
    int ComboBox_Setup_Alignment_Regal = 0;
    int ComboBox_Setup_Alignment_Regalfach = 0;
    // Two fonts compare equal under TKavuFont's defaulted operator== only when every member
    // matches, Charset and Color included.
    TKavuFont Panel_Setup_Font_DataGrid_BookID;
    TKavuFont Panel_Setup_Font_DataGrid_BookName;
    TKavuFont Panel_Setup_Font_DataGrid_Price;
    TKavuFont Panel_Setup_Font_DataGrid_Author;
    TKavuFont Panel_Setup_Font_DataGrid_Publisher;
    TKavuFont Panel_Setup_Font_DataGrid_PublishDate;
    TKavuFont Panel_Setup_Font_DataGrid_BorrowTo;
    TKavuFont Panel_Setup_Font_DataGrid_BorrowDate;
    TKavuFont Panel_Setup_Font_DataGrid_ISBN10;
    TKavuFont Panel_Setup_Font_DataGrid_ISBN13;
    TKavuFont Panel_Setup_Font_DataGrid_Description;
    TKavuFont Panel_Setup_Font_DataGrid_Thumbnail;
    TKavuFont Panel_Setup_Font_DataGrid_Regal;
    TKavuFont Panel_Setup_Font_DataGrid_Regalfach;
};

// The largest section: show switches, then fifteen alignments, fifteen fonts, fifteen Bezeichner
// switches and fifteen Bezeichner colours. Each of those four groups follows the same field order,
// from ID to Rating.
struct TSetupData_Detail
{
    // The show switches follow an order of their own, different from the groups below, so code
    // pairing them with those groups has to match by name.
    bool CheckBox_Setup_ShowDetailText = false;
    bool CheckBox_Setup_ShowDetailText_book_rating = false;
    bool CheckBox_Setup_ShowDetailText_book_regalfach = false;
    bool CheckBox_Setup_ShowDetailText_book_regal = false;
    bool CheckBox_Setup_ShowDetailText_book_description = false;
    bool CheckBox_Setup_ShowDetailText_book_thumbnail = false;
    bool CheckBox_Setup_ShowDetailText_book_borrow_to = false;
    bool CheckBox_Setup_ShowDetailText_book_borrow_date = false;
    bool CheckBox_Setup_ShowDetailText_book_isbn10 = false;
    bool CheckBox_Setup_ShowDetailText_book_isbn13 = false;
    bool CheckBox_Setup_ShowDetailText_ID = false;
    bool CheckBox_Setup_ShowDetailText_book_name = false;
    bool CheckBox_Setup_ShowDetailText_book_publishdate = false;
    bool CheckBox_Setup_ShowDetailText_book_price = false;
    bool CheckBox_Setup_ShowDetailText_book_author = false;
    bool CheckBox_Setup_ShowDetailText_book_publisher = false;
    bool CheckBox_Setup_ShowDetailImage = false;
    bool CheckBox_Setup_ShowDetailRating = false;
    bool CheckBox_Setup_ShowDetailMemo = false;
    bool CheckBox_Setup_ColorLines = false;
    // B is declared before A. Access by name is unaffected, but brace initialisation of the
    // aggregate follows this order.
    int ColorBox_Setup_Detail_TextBackGroundB = 0;
    int ColorBox_Setup_Detail_TextBackGroundA = 0;
    bool CheckBox_Setup_Details_Font = false;
    int ComboBox_Setup_Alignment_Detail_ID = 0;
    int ComboBox_Setup_Alignment_Detail_BookName = 0;
    int ComboBox_Setup_Alignment_Detail_Price = 0;
    int ComboBox_Setup_Alignment_Detail_Author = 0;
    int ComboBox_Setup_Alignment_Detail_Publisher = 0;
    int ComboBox_Setup_Alignment_Detail_PublishDate = 0;
    int ComboBox_Setup_Alignment_Detail_BorrowTo = 0;
    int ComboBox_Setup_Alignment_Detail_BorrowDate = 0;
    int ComboBox_Setup_Alignment_Detail_ISBN10 = 0;
    int ComboBox_Setup_Alignment_Detail_ISBN13 = 0;
    int ComboBox_Setup_Alignment_Detail_Description = 0;
    int ComboBox_Setup_Alignment_Detail_Thumbnail = 0;
    int ComboBox_Setup_Alignment_Detail_Regal = 0;
    int ComboBox_Setup_Alignment_Detail_Regalfach = 0;
    int ComboBox_Setup_Alignment_Detail_Rating = 0;
    TKavuFont Panel_Setup_Font_Detail_ID;
    TKavuFont Panel_Setup_Font_Detail_BookName;
    TKavuFont Panel_Setup_Font_Detail_Price;
    TKavuFont Panel_Setup_Font_Detail_Author;
    TKavuFont Panel_Setup_Font_Detail_Publisher;
    TKavuFont Panel_Setup_Font_Detail_PublishDate;
    TKavuFont Panel_Setup_Font_Detail_BorrowTo;
    TKavuFont Panel_Setup_Font_Detail_BorrowDate;
    TKavuFont Panel_Setup_Font_Detail_ISBN10;
    TKavuFont Panel_Setup_Font_Detail_ISBN13;
    TKavuFont Panel_Setup_Font_Detail_Description;
    TKavuFont Panel_Setup_Font_Detail_Thumbnail;
    TKavuFont Panel_Setup_Font_Detail_Regal;
    TKavuFont Panel_Setup_Font_Detail_Regalfach;
    TKavuFont Panel_Setup_Font_Detail_Rating;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_ID = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_BookName = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Price = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Author = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Publisher = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_PublishDate = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_BorrowTo = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_BorrowDate = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_ISBN10 = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_ISBN13 = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Description = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Thumbnail = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Regal = false;
    // Spelt RegalFach here and in the colour below, but Regalfach among the alignments and fonts;
    // code that builds names from text must use each spelling as written.
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_RegalFach = false;
    bool WUF_AutoSizeCheckBox_Setup_Font_Detail_Bezeichner_Rating = false;
    // All fifteen Bezeichner colours start at 0, which kavuColor turns into black.
    int ColorBox_Setup_Font_Detail_Bezeichner_ID = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_BookName = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_Price = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_Author = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_Publisher = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_PublishDate = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_BorrowTo = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_BorrowDate = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_ISBN10 = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_ISBN13 = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_Description = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_Thumbnail = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_Regal = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_RegalFach = 0;
    int ColorBox_Setup_Font_Detail_Bezeichner_Rating = 0;
};

// String members hold document metadata, passwords and a background choice; the rest are switches.
struct TSetupData_Print
{
    bool CheckBox_Setup_Print_EndlessHeight = false;
    bool CheckBox_Setup_PDFExport_ShowDialog = false;
    bool CheckBox_Setup_PDFExport_ShowProgress = false;
    bool CheckBox_Setup_PDFExport_OpenAfterExport = false;
    QString WUF_WatermarkEdit_Setup_PDFTitle;
    QString WUF_WatermarkEdit_Setup_PDFAuthor;
    QString WUF_WatermarkEdit_Setup_PDFSubject;
    QString WUF_WatermarkEdit_Setup_PDFKeywords;
    QString WUF_WatermarkEdit_Setup_PDFCreator;
    QString WUF_WatermarkEdit_Setup_PDFProducer;
    // Both passwords are stored as plain QString values and start empty.
    QString WUF_WatermarkEdit_Setup_PDFUserPassword;
    QString WUF_WatermarkEdit_Setup_PDFOwnerPassword;
    bool CheckBox_Setup_PDFExport_Compressed = false;
    bool CheckBox_Setup_PDFExport_EmbeddedFonts = false;
    bool CheckBox_Setup_PDFExport_Background = false;
    // Starts empty and is stored regardless of CheckBox_Setup_PDFExport_Background.
    QString WUF_WatermarkEdit_Setup_PDFExport_BackgroundChoose;
    bool CheckBox_Setup_PDFExport_PrintOptimized = false;
    bool CheckBox_Setup_PDFExport_Outline = false;
    bool CheckBox_Setup_PDFExport_Transparency = false;
    // The four PF switches and the viewer switches after them are independent bools, all false at
    // start.
    bool CheckBox_Setup_PDFExport_PF_ePrint = false;
    bool CheckBox_Setup_PDFExport_PF_eModify = false;
    bool CheckBox_Setup_PDFExport_PF_eCopy = false;
    bool CheckBox_Setup_PDFExport_PF_eAnnot = false;
    bool CheckBox_Setup_PDFExport_HideToolbar = false;
    bool CheckBox_Setup_PDFExport_HideMenubar = false;
    bool CheckBox_Setup_PDFExport_HideWindowUI = false;
    bool CheckBox_Setup_PDFExport_FitWindow = false;
    bool CheckBox_Setup_PDFExport_CenterWindow = false;
    bool CheckBox_Setup_PDFExport_PrintScaling = false;
};

// Ten colour ints, one font, six separator-style radios, two groups of three text-position radios,
// and two spin values.
struct TSetupData_Menus
{
    bool CheckBox_Setup_MenuItemColors = false;
    int ColorBox_Setup_MenuItemBackColorHead = 0;
    int ColorBox_Setup_MenuItemFontColorHead = 0;
    int ColorBox_Setup_MenuItemBackColor = 0;
    int ColorBox_Setup_MenuItemFontColor = 0;
    int ColorBox_Setup_MenuItemBackColorChecked = 0;
    int ColorBox_Setup_MenuItemFontColorChecked = 0;
    int ColorBox_Setup_MenuItemBackColorSelected = 0;
    int ColorBox_Setup_MenuItemFontColorSelected = 0;
    int ColorBox_Setup_MenuItemFontLines = 0;
    int ColorBox_Setup_MenuItemBackLines = 0;
    TKavuFont Panel_Setup_Menus_Font;
    bool CheckBox_Setup_Menu_Trennlinien = false;
    // Six radio flags stored as bools. None starts true, and nothing keeps exactly one of them
    // set.
    bool RadioButton_Setup_Menu_TrennlinienStil_01 = false;
    bool RadioButton_Setup_Menu_TrennlinienStil_02 = false;
    bool RadioButton_Setup_Menu_TrennlinienStil_03 = false;
    bool RadioButton_Setup_Menu_TrennlinienStil_04 = false;
    bool RadioButton_Setup_Menu_TrennlinienStil_05 = false;
    bool RadioButton_Setup_Menu_TrennlinienStil_06 = false;
    // Vertical and horizontal are two separate groups of three, also all false at start.
    bool RadioButton_Setup_Menu_TextVertical_01 = false;
    bool RadioButton_Setup_Menu_TextVertical_02 = false;
    bool RadioButton_Setup_Menu_TextVertical_03 = false;
    bool RadioButton_Setup_Menu_TextHorizontal_01 = false;
    bool RadioButton_Setup_Menu_TextHorizontal_02 = false;
    bool RadioButton_Setup_Menu_TextHorizontal_03 = false;
    bool CheckBox_Setup_Menu_UnterstricheneBuchstaben = false;
    bool CheckBox_Setup_Menu_RundeEcken = false;
    // Both spin values start at 0 and have no bounds in this header.
    int SpinEdit_Setup_Menu_ItemLines_Dicke = 0;
    bool CheckBox_Setup_Menu_ItemLines_Shadow = false;
    int SpinEdit_Setup_Menu_ItemSelected_Abstand = 0;
};
// One member per section. As an aggregate of value members, the whole configuration copies in a
// single assignment, fonts included.
struct TSetupData
{
    TSetupData_MainForm MainForm;
    TSetupData_AddBook AddBook;
    TSetupData_AddBatch AddBatch;
    TSetupData_General General;
    TSetupData_Authors Authors;
    TSetupData_FontColor FontColor;
    TSetupData_Detail Detail;
    TSetupData_Print Print;
    TSetupData_Menus Menus;
};
