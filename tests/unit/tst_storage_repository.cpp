#include "store/platform/app_support_dir.h"
#include "store/platform/data_protection.h"
#include "store/secure_store.h"
#include "store/storage_repository.h"
#include "support/await_task.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// An environment variable put back as it was when the object goes.
class SavedVariable {
public:
    explicit SavedVariable(const char *name)
        : m_name(name)
        , m_value(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
    }
    ~SavedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    SavedVariable(const SavedVariable &) = delete;
    SavedVariable &operator=(const SavedVariable &) = delete;

private:
    const char *m_name;
    QByteArray m_value;
    bool m_wasSet;
};

using Value = std::optional<QString>;

} // namespace

class StorageRepositoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void valuesRoundTripAcrossInstances();
    void aSessionIsKeptAndEndedWhole();
    void failureReachesTheAwaitingCaller();
    void defaultStoreLivesInThePerUserDataFolder();
    void undeterminableFolderFailsTheOperation();

private:
    [[nodiscard]] fs::path folder() const { return fs::path(m_dir->path().toStdString()) / "store"; }

    std::optional<QTemporaryDir> m_dir;
};

void StorageRepositoryTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void StorageRepositoryTest::valuesRoundTripAcrossInstances()
{
    const StorageRepository repository(folder());
    QCOMPARE(test::await(repository.getKey(StorageKeys::deviceCode)), Value());
    QCOMPARE(test::await(repository.getToken()), Value());

    test::await(repository.setKey(StorageKeys::deviceCode, "01hxyzabcdefghjkmnpqrstvwx"));
    test::await(repository.setKey(StorageKeys::token, "abc|123"));
    test::await(repository.setKey(StorageKeys::employee, R"({"name":"Ünal Øster 李"})"));

    const StorageRepository other(folder());
    QCOMPARE(test::await(other.getKey(StorageKeys::deviceCode)), Value("01hxyzabcdefghjkmnpqrstvwx"));
    QCOMPARE(test::await(other.getToken()), Value("abc|123"));
    QCOMPARE(test::await(other.getKey(StorageKeys::employee)), Value(R"({"name":"Ünal Øster 李"})"));
}

void StorageRepositoryTest::aSessionIsKeptAndEndedWhole()
{
    const StorageRepository repository(folder());
    test::await(repository.setKey(StorageKeys::deviceCode, "dev"));
    test::await(repository.beginSession("abc", "{}"));

    const StorageRepository other(folder());
    QCOMPARE(test::await(other.getToken()), Value("abc"));
    QCOMPARE(test::await(other.getKey(StorageKeys::employee)), Value("{}"));

    test::await(repository.endSession());

    QCOMPARE(test::await(repository.getToken()), Value());
    QCOMPARE(test::await(repository.getKey(StorageKeys::employee)), Value());
    QCOMPARE(test::await(repository.getKey(StorageKeys::deviceCode)), Value("dev"));
}

void StorageRepositoryTest::failureReachesTheAwaitingCaller()
{
    fs::create_directories(folder());
    const fs::path file = folder() / SecureStore::fileName;
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("not a sealed store");
    out.close();
    const StorageRepository repository(folder());
    // Where the file went is what an administrator needs to recover its device code.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           R"(^The unreadable secure store was kept as .*)"
                                           R"([/\\]pellum_store\.dat\.unreadable-\d{8}T\d{6}Z$)")));

    QVERIFY_THROWS_EXCEPTION(platform::UnprotectError, test::await(repository.getToken()));

    QVERIFY(!fs::exists(file));
    QCOMPARE(test::await(repository.getToken()), Value());
}

void StorageRepositoryTest::defaultStoreLivesInThePerUserDataFolder()
{
#ifdef Q_OS_WIN
    // Named from the executable's version information, which this suite has none of: its own name.
    const fs::path folder = platform::appSupportDir();
    fs::remove_all(folder);

    test::await(StorageRepository().setKey(StorageKeys::deviceCode, "01hxyz"));

    QVERIFY(fs::is_regular_file(folder / SecureStore::fileName));
    QCOMPARE(test::await(StorageRepository().getKey(StorageKeys::deviceCode)), Value("01hxyz"));
    fs::remove_all(folder);
#else
    const SavedVariable saved("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_dir->path().toLocal8Bit());

    test::await(StorageRepository().setKey(StorageKeys::deviceCode, "01hxyz"));

    const fs::path company = fs::path(m_dir->path().toStdString()) / "Tarnwick";
    QVERIFY(fs::is_regular_file(company / "Pellum" / SecureStore::fileName));
    QCOMPARE(fs::status(company).permissions(), fs::perms::owner_all);
    QCOMPARE(fs::status(company / "Pellum").permissions(), fs::perms::owner_all);
    QCOMPARE(test::await(StorageRepository().getKey(StorageKeys::deviceCode)), Value("01hxyz"));
#endif
}

void StorageRepositoryTest::undeterminableFolderFailsTheOperation()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names the roaming folder of every user; the store's suite covers a folder that "
          "cannot be used (a path too long).");
#else
    const SavedVariable savedDataHome("XDG_DATA_HOME");
    const SavedVariable savedHome("HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("HOME");

    QVERIFY_THROWS_EXCEPTION(platform::AppSupportDirError,
                             test::await(StorageRepository().getKey(StorageKeys::deviceCode)));
    QVERIFY_THROWS_EXCEPTION(platform::AppSupportDirError,
                             test::await(StorageRepository().setKey(StorageKeys::deviceCode, "01hxyz")));
#endif
}

QTEST_GUILESS_MAIN(StorageRepositoryTest)
#include "tst_storage_repository.moc"
