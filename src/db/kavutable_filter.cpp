// Filtering the rows of a table: at once for small tables, on worker threads for large ones.
#include "db/kavutable.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Below this many rows a scan is quicker than handing blocks to other threads.
constexpr int kParallelRows = 16384;
// Cancellation is checked only at the start of a block, so a cancelled scan still finishes the
// block it is on, at most 8192 tests.
constexpr int kBlockRows = 8192;

// Tables with a scan running or abandoned; all live on the main thread.
QList<QPointer<KavuTable>> &scanningTables()
{
    // Built on first use and only touched from the main thread.
    static QList<QPointer<KavuTable>> tables;
    return tables;
}

} // namespace

// The worker thread holds a raw pointer into this object, so it must live until its future ends;
// that is why replaced scans wait in m_abandoned rather than being destroyed.
struct KavuTable::BackgroundScan
{
    std::shared_ptr<KavuRowFilter> filter;
    std::atomic<bool> cancelled{false};
    QFuture<QVector<int>> future;
    QFutureWatcher<QVector<int>> watcher;
};

KavuTable::~KavuTable()
{
    // A scan reads this table's rows until it ends.
    abandonScan();
    for (const auto &scan : m_abandoned)
        scan->future.waitForFinished();
}

QVector<int> KavuTable::scanVisible(KavuRowFilter &filter, const std::atomic<bool> *cancelled) const
{
    const int count = allCount();
    filter.prepare(*this);
    // One char per row rather than std::vector<bool>, whose packed bits would let threads writing
    // neighbouring rows touch the same byte.
    std::vector<char> pass(size_t(count), 0);
    auto scan = [this, &filter, &pass, count, cancelled](int first) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            return;
        const int end = std::min(count, first + kBlockRows);
        for (int i = first; i < end; ++i)
            pass[size_t(i)] = filter.test(*this, i);
    };
    // Below 16384 rows every block runs on the calling thread. With 20000 rows the blocks start at
    // 0, 8192 and 16384 and three are mapped in parallel.
    if (count < kParallelRows) {
        for (int first = 0; first < count; first += kBlockRows)
            scan(first);
    } else {
        std::vector<int> blocks;
        for (int first = 0; first < count; first += kBlockRows)
            blocks.push_back(first);
        QtConcurrent::blockingMap(blocks, scan);
    }
    // Built by walking rows in order, so the result stays ascending, which moveToId and
    // showVisible rely on.
    QVector<int> visible;
    visible.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (pass[size_t(i)])
            visible.append(i);
    }
    visible.squeeze();
    return visible;
}

QVector<int> KavuTable::computeVisible()
{
    const int count = allCount();
    // Without a row filter, or with filtering off, each row goes through passes() on this thread.
    if (!m_filtered || !m_rowFilter) {
        QVector<int> visible;
        visible.reserve(count);
        for (int i = 0; i < count; ++i) {
            if (passes(i))
                visible.append(i);
        }
        return visible;
    }
    // An abandoned scan with the same filter object may still be inside its tests; it must end
    // before prepare() runs again.
    waitForScansOf(m_rowFilter.get());
    return scanVisible(*m_rowFilter, nullptr);
}

void KavuTable::rebuildVisible()
{
    m_visible = computeVisible();
}

void KavuTable::showVisible(QVector<int> visible)
{
    if (m_state != State::Browse)
        cancel();
    // Read before the view is replaced so the current row can follow its id; if that row no longer
    // passes, the first row becomes current.
    const qint64 keepId = currentId();
    beginReset();
    m_visible = std::move(visible);
    m_current = m_visible.isEmpty() ? -1 : 0;
    if (keepId >= 0) {
        const int index = indexOfId(keepId);
        const auto it = std::lower_bound(m_visible.cbegin(), m_visible.cend(), index);
        if (it != m_visible.cend() && *it == index)
            m_current = int(it - m_visible.cbegin());
    }
    endReset();
    scrolled();
}

void KavuTable::refilter()
{
    abandonScan();
    if (m_state != State::Browse)
        cancel();
    showVisible(computeVisible());
}

void KavuTable::refilterInBackground()
{
    // While a row is edited the list changes at once, as before an edit.
    if (!m_filtered || !m_rowFilter || allCount() < kParallelRows || m_state != State::Browse) {
        refilter();
        return;
    }
    abandonScan();
    auto scan = std::make_shared<BackgroundScan>();
    scan->filter = m_rowFilter;
    // One filter object answers one scan at a time: its prepare() keeps answers of its own.
    waitForScansOf(scan->filter.get());
    BackgroundScan *raw = scan.get();
    // A finished signal from a scan that was replaced since is ignored; abandonScan also
    // disconnects it.
    connect(&scan->watcher, &QFutureWatcherBase::finished, this, [this, raw] {
        if (m_scan.get() == raw)
            finishFilter();
    });
    // The worker reads this table's rows while the main thread goes on; changes of the rows call
    // settleBackgroundFilters first for that reason.
    scan->future = QtConcurrent::run([this, raw] { return scanVisible(*raw->filter, &raw->cancelled); });
    scan->watcher.setFuture(scan->future);
    m_scan = std::move(scan);
    if (!scanningTables().contains(this))
        scanningTables().append(this);
}

void KavuTable::finishFilter()
{
    if (!m_scan)
        return;
    // m_scan is emptied before the wait and the signals, so a refilter started from a slot of
    // reset or filterApplied starts a fresh scan.
    const std::shared_ptr<BackgroundScan> scan = std::move(m_scan);
    m_scan.reset();
    scan->future.waitForFinished();
    showVisible(scan->future.result());
    emit filterApplied();
}

void KavuTable::abandonScan()
{
    if (m_scan) {
        // The flag only makes the worker skip the blocks it has not begun; the future still ends
        // with a partial result nobody reads.
        m_scan->cancelled = true;
        m_scan->watcher.disconnect(this);
        m_abandoned.push_back(std::move(m_scan));
        m_scan.reset();
    }
    // Scans that ended are let go.
    m_abandoned.erase(std::remove_if(m_abandoned.begin(), m_abandoned.end(),
                                     [](const auto &scan) { return scan->future.isFinished(); }),
                      m_abandoned.end());
}

void KavuTable::waitForScansOf(const KavuRowFilter *filter)
{
    for (const auto &scan : m_abandoned) {
        if (scan->filter.get() == filter)
            scan->future.waitForFinished();
    }
}

void KavuTable::settleBackgroundFilters()
{
    QList<QPointer<KavuTable>> tables;
    // The list is emptied before waiting, so tables that start a scan from the signals sent here
    // register again for the next call.
    tables.swap(scanningTables());
    for (const QPointer<KavuTable> &table : std::as_const(tables)) {
        if (!table)
            continue;
        for (const auto &scan : table->m_abandoned)
            scan->future.waitForFinished();
        table->m_abandoned.clear();
        table->finishFilter();
    }
}

void KavuTable::setFilterPredicate(KavuFilterPredicate predicate, bool refresh)
{
    abandonScan();
    m_predicate = std::move(predicate);
    m_rowFilter.reset();
    if (m_filtered && refresh)
        refilter();
}

void KavuTable::setRowFilter(std::shared_ptr<KavuRowFilter> filter, bool refresh)
{
    abandonScan();
    m_rowFilter = std::move(filter);
    m_predicate = nullptr;
    if (m_filtered && refresh)
        refilter();
}

void KavuTable::setFiltered(bool on, bool inBackground)
{
    // Switching off when already off only drops a running scan; switching off when on refilters,
    // which shows all rows.
    if (m_filtered == on && !on) {
        abandonScan();
        return;
    }
    m_filtered = on;
    if (on && inBackground)
        refilterInBackground();
    else
        refilter();
}
