/*
 * Installs the build tree into a temporary prefix with cmake, then checks the result the way a
 * desktop and a user meet it. The checks cover where the files land, whether the desktop entry and
 * metainfo pass the validators present on the machine, and whether the installed program and its
 * companion command start and work. initTestCase must run first, because it fills m_prefix, which
 * every later slot reads. Everything the test creates lives below m_root and disappears with it:
 * the prefix, the redirected home, data and config folders, and the caption dump.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// `cmake --install` into a temporary prefix, then the installed copy run as a user runs it.
class TestInstall : public QObject
{
    Q_OBJECT
private:
    // Owns every path the test touches, so no file outside it is written except the build folder's
    // install manifest, which initTestCase restores.
    QTemporaryDir m_root;
    // Empty until initTestCase sets it to the "prefix" folder below m_root.
    QString m_prefix;

    // The desktop entry, metainfo and icon are all named after this id, so the file list and the
    // validators build their paths from it.
    static QString appId() { return QStringLiteral("org.codeberg.wuf_kavu3.Kavu3"); }

    // Runs a program to its end; returns its exit code, -1 when it did not finish in time.
    static int run(const QString &program, const QStringList &arguments, QProcessEnvironment environment,
                   QByteArray *output = nullptr)
    {
        // Merged channels put stderr into the same buffer, so a failure message can show
        // everything the program printed.
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        // The limit is 120000 ms, two minutes. After a timeout the process is killed and reaped,
        // so no child outlives the test, and *output is left untouched.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        if (output)
            *output = process.readAll();
        // A crashed process has no meaningful exit code, so a crash is reported as -1, the same
        // value as a timeout.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Points HOME and the XDG data and config folders into m_root, so the program never reads or
    // writes the real user's settings. The offscreen platform lets the GUI program start without a
    // display.
    QProcessEnvironment userEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    // The folder below XDG_DATA_HOME where the installed copy is expected to keep its catalogue
    // and setup. The name is used exactly as it appears here.
    QString dataFolder() const { return m_root.filePath(QStringLiteral("data/WUF Kavu3")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_prefix = m_root.filePath(QStringLiteral("prefix"));
        // cmake --install records what it wrote in the build folder; the developer's own record of
        // a real installation (for make uninstall) must survive this test.
        QFile manifest(QStringLiteral(KAVU_BUILD_DIR "/install_manifest.txt"));
        // The manifest is read before the install, because cmake --install overwrites it with the
        // temporary prefix's file list.
        const bool hadManifest = manifest.open(QIODevice::ReadOnly);
        const QByteArray saved = hadManifest ? manifest.readAll() : QByteArray();
        manifest.close();
        QByteArray output;
        const int code = run(QStringLiteral(KAVU_CMAKE),
                             {QStringLiteral("--install"), QStringLiteral(KAVU_BUILD_DIR),
                              QStringLiteral("--prefix"), m_prefix},
                             QProcessEnvironment::systemEnvironment(), &output);
        // The old contents are put back, or the new file is removed if there was none before. This
        // happens before the verdict, so a failed install still leaves the manifest as it was.
        if (hadManifest && manifest.open(QIODevice::WriteOnly | QIODevice::Truncate))
            manifest.write(saved);
        else if (!hadManifest)
            manifest.remove();
        // cmake's merged output becomes the failure message.
        QVERIFY2(code == 0, output.constData());
    }

    void filesLandWhereADesktopExpectsThem()
    {
        // KAVU_INSTALL_LIBDIR comes from the build, so the module path follows whatever library
        // folder the build chose.
        const QStringList files = {
            "bin/wufkavu3",
            "bin/kavu-cli",
            KAVU_INSTALL_LIBDIR "/wufkavu3/libkavu_pdfpost.so",
            "share/wufkavu3/kavu3.ini",
            "share/wufkavu3/lang/de-de.txt",
            "share/wufkavu3/lang/en-us.txt",
            "share/applications/" + appId() + ".desktop",
            "share/metainfo/" + appId() + ".metainfo.xml",
            "share/icons/hicolor/scalable/apps/" + appId() + ".svg",
        };
        for (const QString &file : files)
            QVERIFY2(QFileInfo(m_prefix + '/' + file).isFile(), qPrintable(file));
        QVERIFY(QFileInfo(m_prefix + "/bin/wufkavu3").isExecutable());
        // The language files belong under share/wufkavu3/lang, so a lang folder beside the binary
        // must not appear.
        QVERIFY(!QFileInfo::exists(m_prefix + "/bin/lang"));
    }

    void desktopEntryAndMetainfoValidate()
    {
        // The test is skipped only when neither validator exists; if either one runs, its verdict
        // counts.
        bool checked = false;
        const QString desktopValidate =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (!desktopValidate.isEmpty()) {
            QByteArray output;
            QCOMPARE(run(desktopValidate, {m_prefix + "/share/applications/" + appId() + ".desktop"},
                         QProcessEnvironment::systemEnvironment(), &output),
                     0);
            // Besides exit code 0, the output must be empty, so any printed hint or warning also
            // fails the test.
            QVERIFY2(output.trimmed().isEmpty(), output.constData());
            checked = true;
        }
        const QString appstream = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (!appstream.isEmpty()) {
            QByteArray output;
            // --no-net keeps the metainfo validation offline.
            const int code = run(appstream,
                                 {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                  m_prefix + "/share/metainfo/" + appId() + ".metainfo.xml"},
                                 QProcessEnvironment::systemEnvironment(), &output);
            QVERIFY2(code == 0, output.constData());
            checked = true;
        }
        if (!checked)
            QSKIP("neither desktop-file-validate nor appstreamcli is installed");
    }

    // The installed copy starts, writes its catalogue and settings below the data folder (the prefix
    // stays as installed) and finds its language files beside the program: with English chosen in
    // the settings, the captions it shows are English.
    void installedCopyStartsAndKeepsItsDataInTheDataFolder()
    {
        // The settings are written before the first start: the splash is turned off and English is
        // chosen, so the run below should show English captions.
        QVERIFY(QDir().mkpath(dataFolder() + "/setup"));
        QFile settings(dataFolder() + "/setup/setup.xml");
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration><General "
                       "CheckBox_Setup_ShowSplash=\"0\" ComboBox_Setup_Language=\"English (United States)\"/>"
                       "</Configuration>\n");
        settings.close();

        const QString dump = m_root.filePath(QStringLiteral("dump"));
        QVERIFY(QDir().mkpath(dump));
        QByteArray output;
        // The dump option writes the captions into the dump folder. Exit code 0 is required, and
        // the merged output serves as the message if the catalogue check fails.
        QCOMPARE(
            run(m_prefix + "/bin/wufkavu3", {"--kavu-dump-captions=" + dump}, userEnvironment(), &output), 0);
        // The catalogue is created in the data folder and not beside the binary.
        QVERIFY2(QFileInfo(dataFolder() + "/buch3.wuf").isFile(), output.constData());
        QFile shown(dump + "/de-de.txt");
        QVERIFY(shown.open(QIODevice::ReadOnly));
        const QString captions = QString::fromUtf8(shown.readAll());
        // The dump file de-de.txt must hold the English caption, which shows the English language
        // file from the prefix was found and applied. Only the first 300 characters are printed on
        // failure.
        QVERIFY2(captions.contains(QStringLiteral("WUF_ImageLabel_Nav_Book.LabelCaption = Books")),
                 qPrintable(captions.left(300)));
        // None of the catalogue, the setup folder or the lock file may appear in the installed bin
        // folder.
        for (const char *stray : {"buch3.wuf", "setup", "buch3.wuf.lock"})
            QVERIFY2(!QFileInfo::exists(m_prefix + "/bin/" + stray), stray);

        // The companion works on the same catalogue.
        QCOMPARE(
            run(m_prefix + "/bin/kavu-cli", {"books", "add", "--title", "Momo"}, userEnvironment(), &output),
            0);
        // output is overwritten by each run, so it holds only the listing here.
        QCOMPARE(run(m_prefix + "/bin/kavu-cli", {"books", "list"}, userEnvironment(), &output), 0);
        QVERIFY2(output.contains("Momo"), output.constData());
        // A PDF export loads the installed PDF module.
        const QString pdf = m_prefix + "/export.pdf";
        QCOMPARE(run(m_prefix + "/bin/kavu-cli", {"export", "--pdf", pdf}, userEnvironment(), &output), 0);
        QFile exported(pdf);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        // A real PDF starts with these five bytes, so an empty or failed export is caught.
        QVERIFY(exported.read(5) == "%PDF-");
        // The exports must not have created a catalogue in bin either.
        QVERIFY(!QFileInfo::exists(m_prefix + "/bin/buch3.wuf"));
    }
};

// No QApplication is needed here, because the GUI program runs only as a child process.
QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
