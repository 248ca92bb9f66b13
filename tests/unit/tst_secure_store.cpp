/*
 * Exercises a key-value store kept as one sealed file, together with the platform functions that
 * seal its bytes and clean a folder name. Each test starts with an empty temporary directory made
 * by init(), and store() builds a new object on each call, so a value can pass from one call to
 * the next only through the file. Tests that need a special content seal it with platform::protect
 * for the same folder and plant it with writeBytes(). They then act through the store and look at
 * the file, at what the next read returns and at the temporary files left behind.
 */
#include "data/platform/data_protection.h"
#include "data/platform/folder_name.h"
#include "data/secure_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <optional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Lets a data row choose which store call meets the prepared file.
enum class Operation { get, set, deleteToken };

QByteArray readBytes(const fs::path &file)
{
    QFile in(file);
    // QVERIFY would return without a value, which does not compile in a function that returns
    // bytes, so a failure here ends the whole run.
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", file.c_str());
    return in.readAll();
}

void writeBytes(const fs::path &file, const QByteArray &bytes)
{
    // The store's folder does not exist until something is written, and a test may plant its file
    // first. An existing folder is no error.
    fs::create_directories(file.parent_path());
    QFile out(file);
    // A short write counts as a failure too, since a half-planted file would make a test pass or
    // fail for the wrong reason.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", file.c_str());
}

// Drops the result of get: callers only want to know whether the call throws.
void run(const SecureStore &store, Operation operation)
{
    switch (operation) {
    case Operation::get:
        (void)store.get("a");
        break;
    case Operation::set:
        store.set("a", "new");
        break;
    case Operation::deleteToken:
        store.deleteToken();
        break;
    }
}

#ifdef Q_OS_LINUX
// Makes every file write of this process fail beyond `bytes`, even for root, until destroyed.
class FileSizeLimit {
public:
    // Going beyond RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process. With the
    // signal ignored, the write itself fails with an error that the store can report.
    explicit FileSizeLimit(rlim_t bytes)
        : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal handler, so that no write in between can meet the
        // low limit with a deadly signal.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // A copy would put the old limit and handler back a second time, at a moment of its own.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int);
};
#endif

} // namespace

// QTest columns hold their values as QVariant, which needs the enum as a metatype. The macro
// specialises a template and so must stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Operation)

class SecureStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void freshFolderReadsNothingAndFirstWriteCreatesIt();
    void valuesRoundTripWithoutLeftovers();
    void deleteTokenKeepsOtherKeys();
    void deleteTokenWithoutTokenLeavesFileAlone();
    void nonStringMembersAreDropped();

    void damagedFileIsDeletedAndReported_data();
    void damagedFileIsDeletedAndReported();
    void fileSealedWithAnotherKeyCannotBeDecrypted_data();
    void fileSealedWithAnotherKeyCannotBeDecrypted();
    void writesRefuseAFileThatCannotBeRead_data();
    void writesRefuseAFileThatCannotBeRead();
    void failedWriteGivesUpAndKeepsTheOldFile();
    void sealingTwiceGivesDifferentBytes();

    void folderNameCleaning_data();
    void folderNameCleaning();

private:
    // A subfolder of the temporary directory that init() does not create, so that tests can see
    // whether the store makes it.
    [[nodiscard]] fs::path folder() const { return fs::path(m_dir->path().toStdString()) / "store"; }
    [[nodiscard]] fs::path file() const { return folder() / SecureStore::fileName; }
    [[nodiscard]] SecureStore store() const { return SecureStore(folder()); }
    [[nodiscard]] QStringList leftovers() const;

    std::optional<QTemporaryDir> m_dir;
};

void SecureStoreTest::init()
{
    // Replacing the optional's value destroys the directory of the test before, which also removes
    // it from the disk.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

// Temporary files of earlier writes: names that start with the store's file name.
QStringList SecureStoreTest::leftovers() const
{
    // The added dot keeps the store file itself out of the result: only longer names, with
    // something after that dot, match.
    const QString prefix = QString::fromLatin1(SecureStore::fileName) + '.';
    // A folder that does not exist gives an empty list, so an empty result alone does not prove
    // that the store was written.
    return QDir(folder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .filter(QRegularExpression('^' + QRegularExpression::escape(prefix)));
}

void SecureStoreTest::freshFolderReadsNothingAndFirstWriteCreatesIt()
{
    QCOMPARE(store().get("device_code"), std::nullopt);
    QVERIFY2(!fs::exists(folder()), "a read must not create anything");

    store().set("device_code", "01hxyz");

    QVERIFY(fs::is_regular_file(file()));
    QCOMPARE(store().get("device_code"), std::optional<std::string>("01hxyz"));
#ifndef Q_OS_WIN
    // The folder must be 0700 and each entry in it 0600, not just the store file: whatever else
    // the first write puts there is held to the same rule.
    QCOMPARE(fs::status(folder()).permissions(), fs::perms::owner_all);
    for (const auto &entry : fs::directory_iterator(folder()))
        QCOMPARE(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
#endif
}

void SecureStoreTest::valuesRoundTripWithoutLeftovers()
{
    store().set("device_code", "01hxyz");
    store().set("token", "first");
    store().set("token", "second");
    // The value is JSON text itself, with quotes and non-ASCII letters, and must come back
    // unchanged although it is nested as a string in the stored object.
    store().set("employee", R"({"name":"Ünal Øster 李"})");

    const SecureStore other(folder()); // the file, not the object, is the state
    QCOMPARE(other.get("device_code"), std::optional<std::string>("01hxyz"));
    QCOMPARE(other.get("token"), std::optional<std::string>("second"));
    QCOMPARE(other.get("employee"), std::optional<std::string>(R"({"name":"Ünal Øster 李"})"));
    QCOMPARE(other.get("missing"), std::nullopt);
    QCOMPARE(leftovers(), QStringList());
}

void SecureStoreTest::deleteTokenKeepsOtherKeys()
{
    store().set("token", "abc");
    store().set("employee", "{}");

    store().deleteToken();

    QCOMPARE(store().get("token"), std::nullopt);
    QCOMPARE(store().get("employee"), std::optional<std::string>("{}"));
}

void SecureStoreTest::deleteTokenWithoutTokenLeavesFileAlone()
{
    store().deleteToken();
    QVERIFY2(!fs::exists(folder()), "nothing to delete must not create the store");

    store().set("employee", "{}");
    // Dating the file back a day makes any rewrite visible in its time, however coarse the file
    // system's clock is.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(file(), old);
    const QByteArray bytes = readBytes(file());

    store().deleteToken();

    QCOMPARE(readBytes(file()), bytes);
    QVERIFY(fs::last_write_time(file()) == old);
}

void SecureStoreTest::nonStringMembersAreDropped()
{
    // Sealed by hand, because set() takes text and could not produce members of other types.
    writeBytes(file(),
               QByteArray::fromStdString(platform::protect(
                   R"({"a":"x","n":1,"z":null,"o":{"k":"v"},"l":["v"],"t":true,"b":"y"})", folder())));

    // Strings survive beside members of other types, and those read as missing instead of raising
    // an error.
    QCOMPARE(store().get("a"), std::optional<std::string>("x"));
    QCOMPARE(store().get("n"), std::nullopt);
    QCOMPARE(store().get("o"), std::nullopt);

    store().set("b", "z");
    // A write stores the filtered object again: "b" changes from "y" to "z", "a" stays, and the
    // five members that are not strings are gone from the file for good.
    QCOMPARE(platform::unprotect(readBytes(file()).toStdString(), folder()), R"({"a":"x","b":"z"})");
}

void SecureStoreTest::damagedFileIsDeletedAndReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("sealed");
    // Bytes cut from the end after sealing, so the "truncated" row damages the sealed form and not
    // the JSON inside it.
    QTest::addColumn<int>("cutBytes");
    QTest::addColumn<Operation>("operation");
    // Only the start of the message, since the JSON parser adds details of its own after the part
    // given here.
    QTest::addColumn<QString>("error");

    const QString undecryptable = "The secure store cannot be decrypted";
    const QString notObject = "JSON is not an object.";
    QTest::newRow("garbage") << QByteArray("not a sealed store") << false << 0 << Operation::get
                             << undecryptable;
    // A file without bytes is damage, unlike a missing file, which reads as an empty store.
    QTest::newRow("empty file") << QByteArray() << false << 0 << Operation::get << undecryptable;
    QTest::newRow("truncated") << QByteArray("{}") << true << 1 << Operation::get << undecryptable;
    // The byte 0xFF can never occur in UTF-8. It sits inside an otherwise well-formed object, so
    // the encoding is the only thing wrong.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"a\":\"\xff\"}") << true << 0 << Operation::get
                                   << "The secure store is not valid UTF-8.";
    QTest::newRow("invalid JSON") << QByteArray("{\"a\":") << true << 0 << Operation::get
                                  << "[json.exception.parse_error";
    QTest::newRow("array") << QByteArray("[\"a\"]") << true << 0 << Operation::get << notObject;
    QTest::newRow("null") << QByteArray("null") << true << 0 << Operation::get << notObject;
    QTest::newRow("string") << QByteArray("\"a\"") << true << 0 << Operation::get << notObject;
    // Writing calls must read the old content first, so they find the damage as well and throw
    // instead of quietly starting a new store.
    QTest::newRow("set on garbage") << QByteArray("not a sealed store") << false << 0 << Operation::set
                                    << undecryptable;
    QTest::newRow("set on array") << QByteArray("[]") << true << 0 << Operation::set << notObject;
    QTest::newRow("deleteToken on garbage")
        << QByteArray("not a sealed store") << false << 0 << Operation::deleteToken << undecryptable;
}

void SecureStoreTest::damagedFileIsDeletedAndReported()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, sealed);
    QFETCH(int, cutBytes);
    QFETCH(Operation, operation);
    QFETCH(QString, error);
    // Sealed for the folder the store will use, so that opening succeeds and the error comes from
    // the content, unless bytes are cut off below.
    if (sealed)
        content = QByteArray::fromStdString(platform::protect(content.toStdString(), folder()));
    content.chop(cutBytes);
    writeBytes(file(), content);

    try {
        run(store(), operation);
        // QFAIL records the failure and returns, so the checks after the catch block are reached
        // only when the call threw.
        QFAIL("the operation did not fail");
    } catch (const std::exception &e) {
        QVERIFY2(QString::fromUtf8(e.what()).startsWith(error), e.what());
    }

    QVERIFY(!fs::exists(file()));
    // The damage is told once; the next read finds an empty store. In the rows with set this also
    // shows that "new" was not stored.
    QCOMPARE(store().get("a"), std::nullopt);
}

void SecureStoreTest::fileSealedWithAnotherKeyCannotBeDecrypted_data()
{
    QTest::addColumn<bool>("targetHasKey");
    // With true, the target folder has been written by its own store before. With false, it holds
    // nothing but the copied file.
    QTest::newRow("another key") << true;
    QTest::newRow("no key") << false;
}

void SecureStoreTest::fileSealedWithAnotherKeyCannotBeDecrypted()
{
    QFETCH(bool, targetHasKey);
    const SecureStore source(fs::path(m_dir->path().toStdString()) / "elsewhere");
    source.set("device_code", "01hxyz");
    if (targetHasKey)
        store().set("device_code", "01habc");
    // Copies the sealed bytes unchanged, so only the folder they are opened in differs.
    writeBytes(file(), readBytes(source.filePath()));

    QVERIFY_THROWS_EXCEPTION(platform::UnprotectError, (void)store().get("device_code"));

    QVERIFY(!fs::exists(file()));
    QCOMPARE(store().get("device_code"), std::nullopt);
}

void SecureStoreTest::writesRefuseAFileThatCannotBeRead_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("a link to itself") << true; // fails even for root; a rename would replace it
    QTest::newRow("no read permission") << false;
}

void SecureStoreTest::writesRefuseAFileThatCannotBeRead()
{
    QFETCH(bool, loop);
    QByteArray before;
    if (loop) {
        fs::create_directories(folder());
        // The target is a bare name, resolved in the link's own folder, so the link leads back to
        // itself and opening it fails.
        fs::create_symlink(SecureStore::fileName, file());
    } else {
#ifdef Q_OS_LINUX
        if (::geteuid() == 0)
            QSKIP("root reads files without read permission");
#endif
        store().set("token", "abc");
        before = readBytes(file());
        fs::permissions(file(), fs::perms::none);
    }

    // Reading and writing differ on purpose here: get may answer that there is nothing, but a
    // write that took the unreadable file for an empty one would replace it and lose its other
    // keys.
    QCOMPARE(store().get("token"), std::nullopt);
    QVERIFY_THROWS_EXCEPTION(std::system_error, store().set("token", "new"));
    QVERIFY_THROWS_EXCEPTION(std::system_error, store().deleteToken());

    if (loop) {
        // symlink_status looks at the link itself; following it would only run into the loop.
        QVERIFY(fs::is_symlink(fs::symlink_status(file())));
    } else {
        // The right to read must come back first, or readBytes() would end the whole run.
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
        QCOMPARE(readBytes(file()), before);
    }
    QCOMPARE(leftovers(), QStringList());
}

void SecureStoreTest::failedWriteGivesUpAndKeepsTheOldFile()
{
#ifdef Q_OS_LINUX
    store().set("token", "old");
    const QByteArray before = readBytes(file());
    {
        // Lives in a scope of its own because the limit holds for the whole process, including a
        // test log written to a file. The checks below run without it.
        const FileSizeLimit limit(16); // smaller than any sealed store
        QVERIFY_THROWS_EXCEPTION(std::system_error, store().set("token", "new"));
    }
    QCOMPARE(readBytes(file()), before);
    QCOMPARE(store().get("token"), std::optional<std::string>("old"));
    QCOMPARE(leftovers(), QStringList());
#else
    QSKIP("needs a per-process file size limit");
#endif
}

// Equal output would reveal that two stored states are the same. Both results must still open to
// the same text.
void SecureStoreTest::sealingTwiceGivesDifferentBytes()
{
    const std::string first = platform::protect("{}", folder());
    const std::string second = platform::protect("{}", folder());

    QVERIFY(first != second);
    QCOMPARE(platform::unprotect(first, folder()), "{}");
    QCOMPARE(platform::unprotect(second, folder()), "{}");
}

void SecureStoreTest::folderNameCleaning_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // null: no name

    // One character short of the limit of 255, so that in "cut last" the space is the last
    // character to fit.
    const QString a254(254, 'a');
    QTest::newRow("plain") << "Tarnwick"
                           << "Tarnwick";
    QTest::newRow("non-ASCII kept") << "Tärnwick Ωmega"
                                    << "Tärnwick Ωmega";
    // Each of the nine forbidden characters becomes one underscore, so the length stays the same.
    QTest::newRow("forbidden characters") << R"(a<b>c:d"e/f\g|h?i*j)"
                                          << "a_b_c_d_e_f_g_h_i_j";
    QTest::newRow("only forbidden characters") << "**"
                                               << "__";
    QTest::newRow("leading white space kept") << "  Pellum"
                                              << "  Pellum";
    QTest::newRow("trailing white space") << "Pellum \t\r\n"
                                          << "Pellum";
    QTest::newRow("trailing no-break space") << QString("Pellum") + QChar(0x00A0) << "Pellum";
    // White space goes first, leaving "Pellum..", and then the dots go.
    QTest::newRow("white space, then dots") << "Pellum.. "
                                            << "Pellum";
    // The name ends in a dot, so there is no white space to trim at first. Removing the dot bares
    // a space, which stays because the trimming is not repeated.
    QTest::newRow("dots, then no more white space") << "Pellum. ."
                                                    << "Pellum. ";
    QTest::newRow("cut to 255") << QString(300, 'a') << QString(255, 'a');
    // 258 characters are cut to 255, which leaves 254 letters and a space. The space stays because
    // trimming has already taken place.
    QTest::newRow("cut last") << a254 + " bbb" << a254 + ' ';
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("only white space") << " \t " << QString();
    QTest::newRow("only dots") << "..." << QString();
}

void SecureStoreTest::folderNameCleaning()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);

    const std::optional<std::wstring> cleaned = platform::cleanFolderName(name.toStdWString());

    // A null string stands for no name at all. An empty but present result would fail here, so a
    // caller never gets a name without characters.
    QCOMPARE(cleaned.has_value(), !expected.isNull());
    if (cleaned)
        QCOMPARE(QString::fromStdWString(*cleaned), expected);
}

QTEST_GUILESS_MAIN(SecureStoreTest)
#include "tst_secure_store.moc"
