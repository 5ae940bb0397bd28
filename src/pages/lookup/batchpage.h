#pragma once

#include "ui/kavupage.h"
#include "features/batch/batchimport.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QSoundEffect;
class QSpinBox;
class QTextBrowser;
class QTimer;
class QToolButton;
class TWUF_AutoSizeCheckBox;
class TWUF_ProgressBar;
class TWUF_WatermarkEdit;

// The batch page: ISBNs typed or scanned into a list, then looked up and added in one go. The
// requests and cover downloads run on a worker; the window stays usable and each book is committed
// as soon as it is added.
class BatchPage : public TKavuPage
{
    Q_OBJECT
public:
    explicit BatchPage(TKavuPageHost *form);
    ~BatchPage() override;

    void formCreate() override;
    void pageShow() override;
    QList<TCaptionRow> captionRows() const override;
    void applyProportionalLayout() override;

    QStringList entries() const;
    bool importRunning() const;
    // The input timer fired: check, format and list the field's text.
    void acceptInput();
    void Panel_BatchISBN_AddBooksToDBClick();
    void Panel_BatchISBN_AddBooksToDB_StoppClick();
    // The list commands without their file dialogs. Loading reads the whole file before the list
    // changes, so a refused file leaves it as it was; replace empties the list first, else the
    // lines are appended under the doubles rule.
    bool loadListFile(const QString &path, bool replace = false);
    bool saveListFile(const QString &path);
    void clearList();
    // The entries kept from the last run, when the list is empty.
    void restoreKeptList();
    // The open and save dialogs of the list commands (save proposes a file name); an empty
    // chooser puts the file dialogs back. Tests answer them with a path.
    using ListFileChooser = std::function<QString(QWidget *parent, bool save, const QString &proposedName)>;
    static void setListFileChooser(ListFileChooser chooser);
    // Asks a running import to stop and waits until it has (the window is closing).
    void stopAndWait();
    // The source of the last sound played (for the tests; empty when none).
    QString lastSound() const { return m_lastSound; }
    // What the last import did.
    const TBatchSummary &lastSummary() const { return m_summary; }

signals:
    void importFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildUi();
    QWidget *buildListColumn();
    QWidget *buildDetailColumn();
    QWidget *buildOptionsPanel(QWidget *parent);
    void applySettingsToControls();
    void optionChanged();
    void inputChanged();
    void focusInput();
    void listChanged();
    void refreshCounter();
    void setRunningState(bool running);
    void playSound();
    void chooseSoundFile();
    void loadClick();
    void saveClick();
    void listClick();
    void listDoubleClick(QListWidgetItem *item);
    void deleteCurrentEntry();
    void clearDetails();
    void showCandidate(const TJSon_Items &item, bool formatIsbns);
    void showCover(const QByteArray &bytes);
    void fetchFinished();
    void processNext();
    void storeCurrent(const TJSon_Items &item, const QByteArray &cover);
    void recordOutcome(const TBatchEntryResult &result);
    void finishImport();
    void removeEntry(const QString &text);
    // Selects and shows the list entry being worked on, so the list tells where the import is.
    void markEntry(int row);
    void message(const QString &text, bool lessQuestionsHides = true);

    TWUF_WatermarkEdit *m_input = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_counter = nullptr;
    QLabel *m_status = nullptr;
    QToolButton *m_load = nullptr;
    QToolButton *m_save = nullptr;
    QToolButton *m_clear = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_stop = nullptr;
    TWUF_ProgressBar *m_progress = nullptr;
    QTextBrowser *m_viewer = nullptr;
    QWidget *m_listColumn = nullptr;
    QWidget *m_detailColumn = nullptr;
    QCheckBox *m_showDetails = nullptr;
    QList<TWUF_WatermarkEdit *> m_detailEdits; // title, author, ..., thumbnail
    QPlainTextEdit *m_memo = nullptr;
    QLabel *m_image = nullptr;
    QSpinBox *m_delay = nullptr;
    QSpinBox *m_repeat = nullptr;
    TWUF_WatermarkEdit *m_soundFile = nullptr;
    QPointer<QLineEdit> m_queryUrl;
    QTimer *m_inputTimer = nullptr;
    QTimer *m_progressPoll = nullptr;
    QSoundEffect *m_sound = nullptr;
    QString m_lastSound;

    // The running import.
    TBatchImportOptions m_options;
    QStringList m_snapshot; // the list as it was at the start
    QList<TAddBookBatchResult> m_work;
    qsizetype m_next = 0;
    std::atomic<int> m_fetched{0};
    // The service asked for a pause (429); the requests wait.
    std::atomic<bool> m_serviceWaiting{false};
    TBatchSummary m_summary;
    bool m_closing = false;
    bool m_workerBusy = false;
    int m_clickRequest = 0; // the newest list click; older answers are dropped
};

TKavuPage *createBatchPage(TKavuPageHost *form);
