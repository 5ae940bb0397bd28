// A language file sets the texts its format defines and nothing else of a widget.
#include "app/language.h"
#include "settings/langtable.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class TestRobustLanguage : public QObject
{
    Q_OBJECT

private slots:
    // The file tries to set the form's style sheet and object name and the label's accessible
    // name. Only the label's caption and hint may take effect, as its text and tooltip; everything
    // else must stay as it was.
    void onlyTextPropertiesAreSet()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QWidget window;
        window.setObjectName(QStringLiteral("Form1"));
        auto *label = new QLabel(&window);
        label->setObjectName(QStringLiteral("Label_Test"));
        // The window is registered before the file is applied, so its controls can be found by
        // their object names.
        registerKavuWindow(&window);

        const QString path = dir.filePath(QStringLiteral("xx-xx.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Lines use the Name.Property = value form and end in CR LF.
        file.write("Form1.styleSheet = QWidget { background: red; font-size: 1px }\r\n"
                   "Form1.objectName = Weg\r\n"
                   "Label_Test.accessibleName = fremd\r\n"
                   "Label_Test.Caption = Hallo\r\n"
                   "Label_Test.hint = Ein Hinweis\r\n");
        file.close();

        const TLangFileResult result = ApplyLangFile(path);
        QVERIFY2(result.aOk, qPrintable(result.aError));
        QCOMPARE(window.styleSheet(), QString());
        QCOMPARE(window.objectName(), QStringLiteral("Form1"));
        QCOMPARE(label->accessibleName(), QString());
        QCOMPARE(label->text(), QStringLiteral("Hallo"));
        QCOMPARE(label->toolTip(), QStringLiteral("Ein Hinweis"));
        // A non-text property is refused when set directly as well, not only when it comes from a
        // file.
        QVERIFY(!SetComponentText(QStringLiteral("Form1"), QStringLiteral("styleSheet"), QStringLiteral("x")));
        // Resets the language strings, so the texts set here do not carry over into later tests.
        ResetLangStrings();
    }
};

QTEST_MAIN(TestRobustLanguage)
#include "test_robust_language.moc"
