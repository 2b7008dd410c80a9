// A full firmware upgrade (262143 bytes, 1024 frames) from the console's own link and upgrade
// logic, over TCP on loopback, against pabx-switchsim started as its own process. The upgrade is
// stop and wait: a frame goes out when the echo of the one before has been taken off the link by a
// receive tick, so it cannot beat one receive tick (50 ms) per frame, 1024 ticks in all. The figure
// is the time from the first frame to the last echo, against that bound; the simulator's copy of
// the image is compared with the image byte for byte.
#include "core/Prompter.h"
#include "link/MessageDispatcher.h"
#include "link/MessageHandlers.h"
#include "link/SwitchLink.h"
#include "link/TcpTransport.h"
#include "transfer/FirmwareUpgrade.h"
#include "transfer/TransferReplies.h"
#include "transfer/TransferWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

using namespace pabx;

namespace {
constexpr qsizetype ImageBytes = 262143;
constexpr double BoundSeconds = 1024 * SwitchLink::ReceiveIntervalMs / 1000.0;

// Message boxes go to standard error: the benchmark runs without a screen.
class PrintingPrompter final : public Prompter {
public:
    MsgAnswer message(const MessageRequest& request) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return MsgAnswer::Ok;
    }
    std::optional<QString> input(const InputRequest&) override { return std::nullopt; }
};

void runEventsFor(int milliseconds, const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Starts the simulator on a free port; 0 when it did not come up.
int startSimulator(QProcess& simulator, const QString& transferDir) {
    simulator.start(
        QCoreApplication::applicationDirPath() + QStringLiteral("/pabx-switchsim"),
        {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--transfer-dir"), transferDir});
    if (!simulator.waitForReadyRead(10000))
        return 0;
    const QRegularExpressionMatch port =
        QRegularExpression(QStringLiteral(":(\\d+)")).match(QString::fromLocal8Bit(simulator.readLine()));
    return port.hasMatch() ? port.captured(1).toInt() : 0;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    PrintingPrompter prompter;
    setPrompter(&prompter);
    QTemporaryDir directory;
    QProcess simulator;
    const int port = startSimulator(simulator, directory.path());
    if (port == 0) {
        std::fprintf(stderr, "pabx-switchsim did not start\n");
        return 1;
    }

    SwitchLink link(LinkKind::Network, std::make_unique<TcpTransport>(QStringLiteral("127.0.0.1"), port));
    MessageHandlers handlers;
    MessageDispatcher dispatcher(link, handlers, SaveClass(directory.path()));
    dispatcher.registerOwnTypes(handlers);
    link.setLineHandler([&](const QString& line) { dispatcher.ComDataHandling(line); });
    TransferWait wait;
    FirmwareUpgrade upgrade(link, wait);
    TransferReplies replies([&](const QString& line) { upgrade.onReply(line); }, [](const QString&) {});
    replies.setUpgradeMode(true);
    replies.registerWith(handlers);
    link.open();
    link.startTimers();
    runEventsFor(5000, [&] { return link.LinkUp(); });
    if (!link.LinkUp()) {
        std::fprintf(stderr, "the link did not come up\n");
        return 1;
    }

    QByteArray file(ImageBytes, Qt::Uninitialized);
    QRandomGenerator generator(612);
    for (char& byte : file)
        byte = char(generator.bounded(256));
    const QString imagePath = directory.filePath(QStringLiteral("image.bin"));
    QFile out(imagePath);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return 1;
    out.close();
    if (!upgrade.loadFile(imagePath))
        return 1;

    QElapsedTimer total, frames;
    double framesSeconds = 0;
    QObject::connect(&upgrade, &FirmwareUpgrade::sendingFrames, [&] { frames.start(); });
    QObject::connect(&upgrade, &FirmwareUpgrade::sendingEnded,
                     [&] { framesSeconds = frames.nsecsElapsed() / 1e9; });
    total.start();
    const FirmwareUpgrade::Outcome outcome = upgrade.run();
    const double totalSeconds = total.nsecsElapsed() / 1e9;

    const QString received = QDir(directory.path()).filePath(QStringLiteral("firmware.bin"));
    runEventsFor(5000, [&] { return QFile::exists(received); });
    QFile copy(received);
    const bool same = copy.open(QIODevice::ReadOnly) && copy.readAll() == upgrade.image()->bytes();
    simulator.terminate();
    simulator.waitForFinished(3000);

    const int frameCount = upgrade.image()->frameCount();
    std::printf("frames:                 %d\n", frameCount);
    std::printf("outcome:                %s\n",
                outcome == FirmwareUpgrade::Outcome::Completed ? "completed" : "NOT completed");
    std::printf("image at the simulator: %s\n", same ? "identical" : "DIFFERENT");
    std::printf("frames sent in:         %.2f s (%.1f ms per frame)\n", framesSeconds,
                framesSeconds * 1000 / frameCount);
    std::printf("bound (1024 ticks):     %.2f s\n", BoundSeconds);
    std::printf("ratio to the bound:     %.3f (target <= 1.2)\n", framesSeconds / BoundSeconds);
    std::printf("whole upgrade:          %.2f s (with the 1 s pause after \"CC0200\")\n", totalSeconds);
    return outcome == FirmwareUpgrade::Outcome::Completed && same ? 0 : 1;
}
