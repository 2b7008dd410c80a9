// How long the extension view takes to show all 512 ports (55 columns each) of a fresh
// installation, and to take a whole batch read's worth of block replies while it is shown.
#include "core/AppState.h"
#include "core/Databases.h"
#include "link/CommandSink.h"
#include "params/grid/BatchLink.h"
#include "params/common/ExtDirectory.h"
#include "params/extensions/ExtView.h"
#include "params/extensions/ExtViewDialogs.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "support/TempInstallation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace pabx;

namespace {
// Quiet stands in for the view's command sink, batch link and dialog host at once. Every send is
// dropped, every confirm succeeds, no transfer is ever cancelled, and every batch prompt, popup or
// file dialog comes back empty, so the figures below time only building, painting and taking
// replies.
struct Quiet final : CommandSink, BatchLink, ExtViewDialogs {
    void SendCommand(const QString&) override {}
    bool SendAndConfirm(const QString&) override { return true; }
    void ShowProgress(int) override {}
    void HideProgress() override {}
    bool TransferCancelled() const override { return false; }
    std::optional<ExtBatchRequest> batch() override { return std::nullopt; }
    QList<QPair<int, QString>> batchNumbers() override { return {}; }
    void talkLimit(int) override {}
    void hotline(int) override {}
    void depositBalance(int) override {}
    std::optional<int> popup(const QStringList&) override { return std::nullopt; }
    QString saveFileName(const QString&) override { return {}; }
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    test::TempInstallation installation;
    if (!installation.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(installation.error()));
        return 1;
    }
    // The 512 ports set here must match the block-reply loop below, which covers ports 0 to 511 in
    // steps of eight.
    appState().ExtPortCount = 512;
    ExtDirectory directory;
    LoadExtDirectory(directory, switchDb());
    ExtensionParameters table(directory, switchDb());
    Quiet quiet;
    ParameterPanel panel;
    panel.addView(std::make_unique<ExtView>(panel, table, quiet, quiet, quiet));
    panel.resize(1600, 900);
    panel.show();
    application.processEvents();

    // Each of the three runs times showView together with the first processEvents, so every figure
    // includes the paint as well as the build; rows() minus one is printed as the row count.
    for (int run = 1; run <= 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        panel.showView(View::Extensions);
        application.processEvents(); // the first paint
        std::printf("build %d: %lld ms for %d rows x %d columns\n", run, timer.elapsed(),
                    panel.grid().rows() - 1, panel.grid().cols());
    }

    // One item for all ports: 64 block lines of eight ports.
    QElapsedTimer timer;
    timer.start();
    // Each line is CC2103, the first port as four upper-case hex digits, then 02 for each of eight
    // ports. For first 8 that gives CC210300080202020202020202; for first 504 the hex is 1F8,
    // padded to 01F8.
    for (int first = 0; first < 512; first += 8) {
        QString line = QStringLiteral("CC2103") +
                       QString::number(first, 16).rightJustified(4, QLatin1Char('0')).toUpper();
        for (int k = 0; k < 8; ++k)
            line += QStringLiteral("02");
        table.OnExtBlockReply(line);
    }
    // The replies' repaint is handled here, inside the timed span, so the figure covers both
    // storing and showing them.
    application.processEvents();
    std::printf("one item over 512 ports: %lld ms\n", timer.elapsed());
    return 0;
}
