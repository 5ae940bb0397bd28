#include "base/appstate.h"
#include "ui/settingsbinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

// Settings <-> controls on a plain window that carries controls under the settings' names.
class TestAppSettingsBinding : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        InitSetupData(m_folder.path());
    }

    // Control names are matched without regard to letter case: the detail key ending in
    // "Regalfach" reaches the alignment box ending in "RegalFach", both ways.
    void controlsAreFoundWithoutRegardToCase()
    {
        QWidget window;
        auto *alignment = new QComboBox(&window);
        alignment->setObjectName("ComboBox_Setup_Alignment_Detail_RegalFach");
        alignment->addItems({"Links", "Mitte", "Rechts"});
        auto *splash = new QCheckBox(&window);
        splash->setObjectName("CheckBox_Setup_ShowSplash");

        TSetupData data = SetupData;
        data.Detail.ComboBox_Setup_Alignment_Detail_Regalfach = 2;
        data.General.CheckBox_Setup_ShowSplash = false;
        setupVCLSet(data, &window);
        QCOMPARE(alignment->currentIndex(), 2);
        QVERIFY(!splash->isChecked());

        alignment->setCurrentIndex(1);
        splash->setChecked(true);
        setupVCLGet(data, &window);
        QCOMPARE(data.Detail.ComboBox_Setup_Alignment_Detail_Regalfach, 1);
        QVERIFY(data.General.CheckBox_Setup_ShowSplash);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestAppSettingsBinding)
#include "test_app_settingsbinding.moc"
