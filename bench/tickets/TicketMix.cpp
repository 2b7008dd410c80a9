/*
 * Fills the Bill table of an installation with a deterministic year of synthetic call tickets, and
 * can first create that installation. prepareTicketDirectory builds the installation, opens the
 * databases, hands the bill database to addTicketMix and closes them again. addTicketMix draws
 * each ticket's class from the weighted Mix table, then its caller, number, place, start and
 * duration from a generator seeded with 612, and inserts every row inside one transaction, so the
 * same count yields the same rows each time.
 */
#include "TicketMix.h"

#include "core/Databases.h"
#include "install/Installation.h"
#include "link/Codecs.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>
#include <cstdio>

namespace pabx::bench {

namespace {

// weight is counted out of 1000, and the weights in Mix add up to exactly 1000. Each ticket takes
// one of the three places at random, and its number is lead followed by digits random digits.
struct ClassMix {
    int ticketClass;
    int weight;        // per thousand tickets
    const char* lead;  // the number starts with this
    int digits;        // and goes on with this many random digits
    double ratePerMin; // charge per started minute
    const char* places[3];
};

// Shares per thousand: class 5 takes 300, class 3 takes 250, class 1 takes 200, and the rest share
// the remaining 250.
const ClassMix Mix[] = {
    {0, 20, "00", 11, 8.0, {"美国", "日本", "英国"}},
    {1, 200, "0", 10, 0.6, {"北京", "广州", "成都"}},
    {2, 80, "013", 9, 0.6, {"外地手机", "外地手机", "外地手机"}},
    {3, 250, "13", 9, 0.2, {"本地手机", "本地手机", "本地手机"}},
    {4, 50, "0", 9, 0.4, {"郊县", "郊县", "郊县"}},
    {5, 300, "6", 7, 0.1, {"市话默认", "市话默认", "市话默认"}},
    {6, 20, "1", 2, 0.0, {"特服", "特服", "特服"}},
    {7, 50, "D", 8, 0.0, {"外线呼入", "外线呼入", "外线呼入"}},
    {8, 10, "00852", 8, 4.0, {"香港", "澳门", "台湾"}},
    {9, 20, "8", 3, 0.0, {"本局", "本局", "本局"}},
};

// Walks the weights cumulatively. For example, pick 215 is not below 20, so it drops to 195, which
// is below 200, giving class 1. Since bounded(1000) yields 0 to 999 and the weights sum to 1000,
// the final return of Mix[5] is reached only if the weights change.
const ClassMix& pickClass(QRandomGenerator& random) {
    int pick = int(random.bounded(1000));
    for (const ClassMix& mix : Mix) {
        if (pick < mix.weight)
            return mix;
        pick -= mix.weight;
    }
    return Mix[5];
}

// Each character is '0' plus a value from 0 to 9; a count of 0 gives an empty string.
QString randomDigits(QRandomGenerator& random, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(u'0' + random.bounded(10)));
    return text;
}

// A few busy extensions (front desk, business centre), the rooms calling now and then.
QString caller(QRandomGenerator& random) {
    // One call in five comes from extensions 8000 to 8007, the rest from 8008 to 8799 (8 plus 0 to
    // 791).
    const int busy = int(random.bounded(100));
    const int extension = busy < 20 ? int(random.bounded(8)) : 8 + int(random.bounded(792));
    return QString::number(8000 + extension);
}

} // namespace

bool addTicketMix(const QSqlDatabase& billDb, qint64 count) {
    QRandomGenerator random(612);
    QSqlDatabase db = billDb;
    // Synchronous writes are off only for the bulk insert and are set back to FULL after the
    // commit.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=OFF"));
    // Everything goes into one transaction: the first failing insert rolls the whole batch back
    // and returns false.
    if (!db.transaction())
        return false;
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO Bill (Caller, Acc, Recver, Dest, TShCls, StartTime, TimeLen, Feeratio, "
                       "Total, Inf, Paid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QDateTime yearStart(QDate(2024, 1, 1), QTime(0, 0));
    const QDateTime settledBefore(QDate(2024, 11, 1), QTime(0, 0));
    // 2024 is a leap year, hence 366 days. For a million tickets the mean gap is about 31.6 s, and
    // exponential gaps make the arrivals a Poisson stream. Using 1 minus generateDouble keeps the
    // log argument in (0, 1], so it stays finite.
    const double secondsPerTicket = 366.0 * 86400 / double(count);
    double arrival = 0;
    for (qint64 i = 0; i < count; ++i) {
        arrival += -std::log(1.0 - random.generateDouble()) * secondsPerTicket;
        const ClassMix& mix = pickClass(random);
        // Durations are exponential with a mean of 150 s, capped at two hours.
        const int seconds = std::min(7200, int(-std::log(1.0 - random.generateDouble()) * 150));
        // The arrival marks the call's end, so the start lies one duration earlier; the earliest
        // calls can start before the year begins.
        const QDateTime start = yearStart.addSecs(qint64(arrival) - seconds);
        // The charge is per started minute, using integer division: 61 s gives (61 + 59) / 60 = 2
        // minutes, which for class 1 is 1.2.
        const double total = mix.ratePerMin * ((seconds + 59) / 60);
        insert.addBindValue(caller(random));
        // One ticket in ten gets an account from 1 to 100; the rest get an empty string.
        insert.addBindValue(random.bounded(10) == 0 ? QString::number(1 + random.bounded(100)) : QString());
        insert.addBindValue(QString::fromLatin1(mix.lead) + randomDigits(random, mix.digits));
        insert.addBindValue(QString::fromUtf8(mix.places[random.bounded(3)]));
        insert.addBindValue(mix.ticketClass);
        insert.addBindValue(start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        insert.addBindValue(seconds);
        insert.addBindValue(mix.ratePerMin);
        insert.addBindValue(total);
        insert.addBindValue(SecondsToHms(seconds));
        // Only calls started before November 1 can be paid, and nine in ten of those are.
        insert.addBindValue(start < settledBefore && random.bounded(10) != 0 ? 1 : 0);
        if (!insert.exec()) {
            db.rollback();
            return false;
        }
    }
    const bool committed = db.commit();
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return committed;
}

bool prepareTicketDirectory(const QString& dir, qint64 rows) {
    // An existing bill file is reused as it is; the number of tickets it holds is not checked
    // against rows.
    if (QFile::exists(dir + QLatin1Char('/') + BillDbFile))
        return true;
    std::printf("Making %s with %lld tickets...\n", qPrintable(dir), static_cast<long long>(rows));
    install::InstallOptions options;
    options.directory = dir;
    options.hashStrength = PasswordHashStrength::Minimal;
    if (const install::InstallResult result = install::createInstallation(options); !result.ok()) {
        std::printf("%s\n", qPrintable(result.message));
        return false;
    }
    if (!openDatabases(dir).ok())
        return false;
    QElapsedTimer timer;
    timer.start();
    const bool made = addTicketMix(billDb(), rows);
    std::printf("  %.1f s\n", timer.elapsed() / 1000.0);
    std::fflush(stdout);
    // The databases are closed even after a failed fill, so callers reopen them themselves.
    closeDatabases();
    return made;
}

} // namespace pabx::bench
