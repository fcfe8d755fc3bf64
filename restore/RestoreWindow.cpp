#include "restore/RestoreWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

#include "controls/FlatButton.h"
#include "controls/FlatPanel.h"
#include "controls/FormControls.h"
#include "platform/DataFiles.h"
#include "platform/FileError.h"
#include "platform/WindowPlatform.h"

namespace {

constexpr int CheckInterval = 500;

QString entriesText(int count) {
    if (count == 1)
        return QStringLiteral("1 wpis");
    const int lastDigit = count % 10;
    const int lastTwo = count % 100;
    const bool few = lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14);
    return QString::number(count) + (few ? QStringLiteral(" wpisy") : QStringLiteral(" wpisów"));
}

QString quoted(const QString& name) {
    return QStringLiteral("„") + name + QStringLiteral("”");
}

} // namespace

RestoreWindow::RestoreWindow(WindowPlatform& platform)
    : FramedWindow(platform, nullptr,
                   {QStringLiteral("Kopia"), QStringLiteral("Vardel - Kopia zapasowa"), QSize(600, 410),
                    FlatStyle::SkyBlue, panelFrameNames(1, 2, 3, 4)}),
      m_lock(platform.programFolder()) {

    Title = makeLabel(QStringLiteral("Title"), QStringLiteral("Kopie zapasowe dziennika"), this, 12, 10, true,
                      FlatStyle::TitleBlue);
    Title->setFont(FlatStyle::programFont(18, true));
    Title->adjustSize();

    DiaryLabel = makeLabel(QStringLiteral("DiaryLabel"), QStringLiteral("Obecny dziennik (dane.ekd):"), this,
                           12, 46, true, FlatStyle::TitleBlue);
    FlatPanel* diaryPanel =
        makePanel(QStringLiteral("DiaryPanel"), FlatStyle::White, this, {12, 62, 576, 22});
    DiaryInfo = makeLabel(QStringLiteral("DiaryInfo"), QString(), diaryPanel, 6, 4);
    DiaryInfo->setFixedWidth(564);

    CopiesLabel = makeLabel(QStringLiteral("CopiesLabel"), QStringLiteral("Kopie w folderze kopie:"), this,
                            12, 96, true, FlatStyle::TitleBlue);
    Copies = new QTreeWidget(this);
    Copies->setObjectName(QStringLiteral("Copies"));
    Copies->setGeometry(12, 112, 576, 222);
    Copies->setRootIsDecorated(false);
    Copies->setAllColumnsShowFocus(true);
    Copies->setHeaderLabels({QStringLiteral("Kopia"), QStringLiteral("Data kopii"), QStringLiteral("Wpisy"),
                             QStringLiteral("Od dnia"), QStringLiteral("Do dnia"), QStringLiteral("Stan")});
    Copies->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Copies->setColumnWidth(0, 160);
    Copies->setColumnWidth(1, 110);
    Copies->setColumnWidth(2, 45);
    Copies->setColumnWidth(3, 75);
    Copies->setColumnWidth(4, 75);
    Copies->header()->setStretchLastSection(true);
    Copies->setStyleSheet(
        QStringLiteral("QTreeWidget { border: 1px solid %1; background: white; color: %2; }"
                       "QTreeWidget::item:selected { background: %3; color: %2; }"
                       "QHeaderView::section { background: %4; color: white; border: none;"
                       " padding: 2px 4px; }")
            .arg(FlatStyle::cssColor(FlatStyle::TitleBlue), FlatStyle::cssColor(FlatStyle::FrameBlue),
                 FlatStyle::cssColor(FlatStyle::FocusBlue), FlatStyle::cssColor(FlatStyle::TitleBlue)));
    connect(Copies, &QTreeWidget::itemSelectionChanged, this, [this] { updateState(); });

    Status = makeLabel(QStringLiteral("Status"), QString(), this, 12, 342);
    Status->setFixedWidth(576);

    const FlatButtonColors colors = FlatButtonColors::secondaryWindow();
    Restore = new FlatButton(QStringLiteral("Restore"), QStringLiteral("Wczytaj kopię"), this, colors);
    Restore->setGeometry(12, 372, 110, 25);
    Restore->setToolTip(QStringLiteral("Wczytuje wybraną kopię w miejsce obecnego dziennika"));
    Restore->setStyleSheet(Restore->styleSheet() +
                           QStringLiteral("QPushButton:disabled { color: %1; border-color: %1; }")
                               .arg(FlatStyle::cssColor(FlatStyle::GridBlue)));
    connect(Restore, &QPushButton::clicked, this, &RestoreWindow::restoreChosenCopy);
    Refresh = new FlatButton(QStringLiteral("Refresh"), QStringLiteral("Odśwież"), this, colors);
    Refresh->setGeometry(130, 372, 80, 25);
    connect(Refresh, &QPushButton::clicked, this, &RestoreWindow::refresh);
    Close = new FlatButton(QStringLiteral("Close"), QStringLiteral("Zamknij"), this, colors);
    Close->setGeometry(508, 372, 80, 25);
    connect(Close, &QPushButton::clicked, this, &QDialog::close);

    LockTimer = makeRunningTimer(QString(), CheckInterval, this, &RestoreWindow::checkVardel);

    refresh();
    checkVardel();
}

QString RestoreWindow::describe(const Backup::DiarySummary& diary) const {
    if (!diary.exists)
        return QStringLiteral("brak pliku");
    const RegionalSettings& regional = m_platform.regionalSettings();
    QString text = entriesText(diary.entries);
    if (diary.first.isValid())
        text += QStringLiteral(", od %1 do %2")
                    .arg(regional.dateToStr(diary.first), regional.dateToStr(diary.last));
    text += QStringLiteral(", zapisany %1").arg(diary.modified.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    if (diary.damaged)
        text += QStringLiteral(", USZKODZONY");
    return text;
}

void RestoreWindow::refresh() {
    const QString folder = m_platform.programFolder();
    const RegionalSettings& regional = m_platform.regionalSettings();
    DiaryInfo->setText(describe(Backup::summarize(DataFiles::diaryPath(folder), regional)));

    m_copies = Backup::listCopies(folder, regional);
    Copies->clear();
    for (const Backup::DiarySummary& copy : m_copies) {
        auto* row = new QTreeWidgetItem(Copies);
        row->setText(0, copy.name);
        row->setText(1, copy.modified.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        row->setText(2, QString::number(copy.entries));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(3, copy.first.isValid() ? regional.dateToStr(copy.first) : QString());
        row->setText(4, copy.last.isValid() ? regional.dateToStr(copy.last) : QString());
        row->setText(5, copy.damaged ? QStringLiteral("uszkodzona") : QStringLiteral("dobra"));
        if (copy.damaged)
            row->setForeground(5, Qt::red);
    }
    if (m_copies.isEmpty())
        m_listNote = QDir(DataFiles::copiesFolder(folder)).exists()
                         ? QStringLiteral("Folder kopie jest pusty.")
                         : QStringLiteral("Nie ma folderu kopie.");
    else
        m_listNote.clear();
    chooseCopy(m_copies.isEmpty() ? -1 : 0);
    updateState();
}

int RestoreWindow::chosenCopy() const {
    QTreeWidgetItem* row = Copies->currentItem();
    return row != nullptr && row->isSelected() ? Copies->indexOfTopLevelItem(row) : -1;
}

void RestoreWindow::chooseCopy(int index) {
    if (index < 0 || index >= Copies->topLevelItemCount()) {
        Copies->clearSelection();
        return;
    }
    Copies->setCurrentItem(Copies->topLevelItem(index));
}

void RestoreWindow::checkVardel() {
    // A lock this window already holds (a restore waiting for its question) is left alone: the probe
    // releases only what it took.
    const ProgramLock::Hold probe(m_lock);
    const bool running = probe.heldByAnother();
    m_vardelHost = probe.state() == ProgramLock::State::HeldOnAnotherHost ? m_lock.otherHost() : QString();
    const bool ended = m_vardelRunning && !running;
    m_vardelRunning = running;
    if (ended)
        refresh(); // Vardel has written the diary, and may have made copies
    updateState();
}

void RestoreWindow::updateState() {
    Restore->setEnabled(!m_vardelRunning && chosenCopy() >= 0);
    QPalette colors = Status->palette();
    colors.setColor(QPalette::WindowText, m_vardelRunning ? QColor(Qt::red) : FlatStyle::TitleBlue);
    Status->setPalette(colors);
    if (m_vardelRunning && !m_vardelHost.isEmpty())
        Status->setText(
            QStringLiteral("Dziennik zajmuje program Vardel na innym komputerze (%1).").arg(m_vardelHost));
    else if (m_vardelRunning)
        Status->setText(QStringLiteral("Program Vardel jest uruchomiony. Zamknij go, aby wczytać kopię."));
    else if (!m_listNote.isEmpty())
        Status->setText(m_listNote);
    else
        Status->setText(QStringLiteral("Wybierz kopię i kliknij „Wczytaj kopię”."));
}

void RestoreWindow::restoreChosenCopy() {
    const int index = chosenCopy();
    if (index < 0)
        return;
    const Backup::DiarySummary copy = m_copies[index];
    QString keptAs;
    {
        // The lock is held from the question to the end of the restore, so that no Vardel starts on the
        // diary meanwhile; it is let go before Vardel is offered.
        const ProgramLock::Hold hold(m_lock);
        if (hold.heldByAnother()) {
            m_vardelRunning = true;
            updateState();
            m_platform.showMessage(
                QStringLiteral("Program Vardel jest uruchomiony.\r\nZamknij go, aby wczytać kopię."));
            return;
        }
        if (!askToRestore(copy))
            return;
        try {
            keptAs = Backup::restoreBackupCopy(m_platform.programFolder(), copy.nativePath,
                                               QDateTime(m_platform.today(), m_platform.now()));
        } catch (const FileError& error) {
            refresh();
            m_platform.showMessage(
                QStringLiteral("Kopia nie została wczytana: %1\r\nPlik dane.ekd pozostał bez zmian.")
                    .arg(error.systemText()));
            return;
        }
    }
    refresh();
    QString done = QStringLiteral("Kopia %1 została wczytana do dane.ekd.").arg(quoted(copy.name));
    if (!keptAs.isEmpty())
        done += QStringLiteral("\r\nPoprzedni dziennik jest teraz kopią %1.").arg(quoted(keptAs));
    done += QStringLiteral("\r\n\r\nCzy uruchomić teraz program Vardel?");
    if (!m_platform.askYesNo(done))
        return;
    const QString vardel = DataFiles::vardelPath(m_platform.programFolder());
    if (!QFileInfo(vardel).isFile() || !m_platform.startProgram(vardel))
        m_platform.showMessage(QStringLiteral("Nie można uruchomić programu Vardel."));
}

bool RestoreWindow::askToRestore(const Backup::DiarySummary& copy) {
    const Backup::DiarySummary diary =
        Backup::summarize(DataFiles::diaryPath(m_platform.programFolder()), m_platform.regionalSettings());
    QString question = QStringLiteral("Czy wczytać kopię %1 (%2) w miejsce obecnego dziennika dane.ekd (%3)?")
                           .arg(quoted(copy.name), describe(copy), describe(diary));
    if (copy.damaged)
        question +=
            QStringLiteral("\r\n\r\nTa kopia jest uszkodzona: jej ostatni wpis jest niepełny i nie zostanie "
                           "odczytany.");
    if (diary.exists)
        question +=
            QStringLiteral("\r\n\r\nObecny dziennik zostanie zachowany jako nowa kopia w folderze kopie.");
    return m_platform.askYesNo(question);
}
