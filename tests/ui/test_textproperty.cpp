/*
 * Checks that the name-based text access maps a caption, hint, watermark or own property name, in
 * any letter case, onto the matching Qt property of each widget kind, reads back what it writes,
 * and refuses properties that are not text. setTextProperty returns whether a write happened,
 * textProperty can report success through an optional bool, and hasTextProperty only answers
 * whether the name exists. The last test ties these to GetPropertyValue, SetPropertyValue and
 * ResolvePropertyName, so both access paths must agree.
 */
#include "ui/textproperty.h"
#include "ui/textutils.h"
#include "ui/twuf_autosizecheckbox.h"
#include "ui/twuf_htmllabel.h"
#include "ui/twuf_imagelabel.h"
#include "ui/twuf_watermarkedit.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

class TestTextProperty : public QObject
{
    Q_OBJECT
private slots:
    void ownControlsByTheirPropertyNames()
    {
        TWUF_HTMLLabel html;
        // Own property names match in any letter case: "htmltext" and "LABELCAPTION" reach
        // properties whose getters are spelled otherwise.
        QVERIFY(setTextProperty(&html, QStringLiteral("htmltext"), QStringLiteral("<b>x</b>")));
        QCOMPARE(html.HTMLText(), QStringLiteral("<b>x</b>"));
        TWUF_ImageLabel tile;
        QVERIFY(setTextProperty(&tile, QStringLiteral("LABELCAPTION"), QStringLiteral("Bücher")));
        QCOMPARE(textProperty(&tile, QStringLiteral("LabelCaption")), QStringLiteral("Bücher"));
        TWUF_WatermarkEdit edit;
        QVERIFY(setTextProperty(&edit, QStringLiteral("WaterMark"), QStringLiteral("Name")));
        QCOMPARE(edit.watermark(), QStringLiteral("Name"));
        // "Hint" lands on the Qt tool tip, not on a property of the edit itself.
        QVERIFY(setTextProperty(&edit, QStringLiteral("Hint"), QStringLiteral("Tipp")));
        QCOMPARE(edit.toolTip(), QStringLiteral("Tipp"));
        TWUF_AutoSizeCheckBox box;
        QVERIFY(setTextProperty(&box, QStringLiteral("caption"), QStringLiteral("Autor")));
        QCOMPARE(box.text(), QStringLiteral("Autor"));
        // Setting the caption also resizes the auto-size box; a width above 15 shows that it grew
        // to fit the text.
        QVERIFY(box.width() > 15);
    }

    void standardWidgets()
    {
        QLabel label;
        QPushButton button;
        QGroupBox group;
        QMenu menu;
        QAction action(QStringLiteral("a"));
        QWidget window;
        QLineEdit line;
        // Each pair names the Qt property that "Caption" must reach on that class: text for
        // labels, buttons and actions, title for group boxes and menus, and windowTitle for a
        // plain top-level widget.
        const QList<QPair<QObject *, const char *>> captions = {{&label, "text"},  {&button, "text"},
                                                                {&group, "title"}, {&menu, "title"},
                                                                {&action, "text"}, {&window, "windowTitle"}};
        for (const auto &[object, qtName] : captions) {
            // The class name is the failure message, so a failing row shows which widget kind went
            // wrong.
            QVERIFY2(setTextProperty(object, QStringLiteral("Caption"), QStringLiteral("Titel")),
                     object->metaObject()->className());
            QCOMPARE(object->property(qtName).toString(), QStringLiteral("Titel"));
            bool ok = false;
            QCOMPARE(textProperty(object, QStringLiteral("CAPTION"), &ok), QStringLiteral("Titel"));
            QVERIFY(ok);
            QVERIFY(setTextProperty(object, QStringLiteral("hint"), QStringLiteral("Hilfe")));
            QCOMPARE(object->property("toolTip").toString(), QStringLiteral("Hilfe"));
        }
        // On a standard QLineEdit the watermark maps to the placeholder text, while "Text" maps to
        // the edit's own text.
        QVERIFY(setTextProperty(&line, QStringLiteral("Watermark"), QStringLiteral("Suche")));
        QCOMPARE(line.placeholderText(), QStringLiteral("Suche"));
        QVERIFY(setTextProperty(&line, QStringLiteral("Text"), QStringLiteral("abc")));
        QCOMPARE(line.text(), QStringLiteral("abc"));
    }

    void tabPagesCarryTheirCaptionOnTheTab()
    {
        QTabWidget tabs;
        // The tab widget owns the page after addTab, so the page is not deleted here.
        auto *page = new QWidget;
        tabs.addTab(page, QStringLiteral("alt"));
        // A page inside a tab widget has no caption of its own; the caption goes to its tab's
        // text, which is index 0 here.
        QVERIFY(setTextProperty(page, QStringLiteral("Caption"), QStringLiteral("Bücher")));
        QCOMPARE(tabs.tabText(0), QStringLiteral("Bücher"));
        QCOMPARE(textProperty(page, QStringLiteral("caption")), QStringLiteral("Bücher"));
    }

    void onlyTextPropertiesAreReached()
    {
        QWidget parent;
        // Unlike the top-level window in standardWidgets, a widget with a parent offers no
        // caption.
        QWidget inner(&parent);
        bool ok = true;
        // On a miss textProperty returns an empty string and clears ok, which starts out true to
        // prove that it was written.
        QCOMPARE(textProperty(&inner, QStringLiteral("Caption"), &ok), QString());
        QVERIFY(!ok);
        QVERIFY(!setTextProperty(&inner, QStringLiteral("Caption"), QStringLiteral("x")));
        // A name that exists but is not text, such as enabled, is refused, and the widget stays
        // enabled.
        QVERIFY(!setTextProperty(&inner, QStringLiteral("enabled"), QStringLiteral("false")));
        QVERIFY(inner.isEnabled());
        QVERIFY(!hasTextProperty(&inner, QStringLiteral("LabelCaption")));
        TWUF_HTMLLabel html;
        // Version exists on the HTML label, so hasTextProperty is true, yet setTextProperty does
        // not write it.
        QVERIFY(!setTextProperty(&html, QStringLiteral("Version"), QStringLiteral("1")));
        QVERIFY(hasTextProperty(&html, QStringLiteral("version")));
        // A null object is refused with false.
        QVERIFY(!setTextProperty(nullptr, QStringLiteral("Caption"), QStringLiteral("x")));
    }

    // The generic property access and the text mapping must be one: what one writes the other
    // reads, tab captions included.
    void genericAccessUsesTheSameMapping()
    {
        QTabWidget tabs;
        auto *page = new QWidget;
        tabs.addTab(page, QStringLiteral("alt"));
        QGroupBox group;
        QLineEdit line;
        TWUF_WatermarkEdit edit;
        const QList<QPair<QObject *, QString>> cases = {{page, QStringLiteral("Caption")},
                                                        {&group, QStringLiteral("caption")},
                                                        {&line, QStringLiteral("WaterMark")},
                                                        {&edit, QStringLiteral("Watermark")},
                                                        {&line, QStringLiteral("Hint")}};
        for (const auto &[object, name] : cases) {
            // Writes through the generic path and reads through the text mapping, then the reverse
            // with a second value, so neither path can keep a separate copy.
            QVERIFY2(SetPropertyValue(object, name, QStringLiteral("eins")), qPrintable(name));
            QCOMPARE(textProperty(object, name), QStringLiteral("eins"));
            QVERIFY(setTextProperty(object, name, QStringLiteral("zwei")));
            QCOMPARE(GetPropertyValue(object, name).toString(), QStringLiteral("zwei"));
        }
        // The tab's text holds the second value, so the tab caption went through both paths.
        QCOMPARE(tabs.tabText(0), QStringLiteral("zwei"));
        // No caption on an edit or a plain child widget, in either access.
        QWidget inner(&group);
        QLineEdit innerLine(&group);
        // Both objects are children of the group box; the edit has a text property, but that is
        // not taken as its caption.
        for (QObject *object : {static_cast<QObject *>(&innerLine), static_cast<QObject *>(&inner)}) {
            QVERIFY(!GetPropertyValue(object, QStringLiteral("Caption")).isValid());
            QVERIFY(!SetPropertyValue(object, QStringLiteral("Caption"), QStringLiteral("x")));
            QVERIFY(!hasTextProperty(object, QStringLiteral("Caption")));
        }
        // ResolvePropertyName gives the Qt property the mapping picks, here title for a group
        // box's caption written in any case.
        QCOMPARE(ResolvePropertyName(&group, QStringLiteral("CAPTION")), QByteArray("title"));
    }
};

QTEST_MAIN(TestTextProperty)
#include "test_textproperty.moc"
