#include "settings/option_table.h"
#include "settings/site_settings.h"

#include "support/option_text.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QVariant>
#include <QXmlStreamReader>

#include <chrono>
#include <optional>

namespace {

// What Group Policy takes from Pellum.admx: its policies, the values they write and the texts they
// refer to.
struct Template {
    struct Policy {
        QString name;
        QString policyClass;
        QString presentation;
        QStringList keys;
        QStringList valueNames;
        QStringList elementIds;
    };
    // A value a policy writes: an on/off policy's 1 or 0, a number element's least and greatest, each
    // string of a list of choices.
    struct Write {
        QString what;
        QString valueName;
        QVariant value;
        QString meaning;
    };
    QList<Policy> policies;
    QList<Write> writes;
    QSet<QString> strings;
    QSet<QString> presentations;
};

// What one language's .adml defines: its texts, and each presentation's controls by the element they
// show.
struct Language {
    QSet<QString> strings;
    QHash<QString, QStringList> presentations;
};

const QRegularExpression reference(QStringLiteral(R"(^\$\((string|presentation)\.([^)]+)\)$)"));

QString attribute(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toString();
}

// What an on/off value means where Group Policy writes it.
std::optional<QString> flagMeaning(QStringView element)
{
    if (element == QLatin1String("enabledValue") || element == QLatin1String("trueValue"))
        return QStringLiteral("true");
    if (element == QLatin1String("disabledValue") || element == QLatin1String("falseValue"))
        return QStringLiteral("false");
    return std::nullopt;
}

// Null when the file cannot be read as XML: `problem` then says where.
std::optional<Template> readTemplate(const QString &file, QString &problem)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("%1: %2").arg(file, source.errorString());
        return std::nullopt;
    }
    Template admx;
    Template::Policy *policy = nullptr;
    QString valueName;
    std::optional<QString> flag;
    bool inChoices = false;
    QXmlStreamReader xml(&source);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("policy"))
            policy = nullptr;
        if (xml.isEndElement() && flagMeaning(xml.name()))
            flag.reset();
        if (xml.isEndElement() && xml.name() == QLatin1String("enum"))
            inChoices = false;
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QXmlStreamAttribute &each : attributes) {
            const QRegularExpressionMatch match = reference.match(each.value().toString());
            if (match.hasMatch())
                (match.captured(1) == QLatin1String("string") ? admx.strings : admx.presentations)
                    .insert(match.captured(2));
        }
        if (xml.name() == QLatin1String("policy")) {
            admx.policies.append(
                {.name = attribute(attributes, "name"),
                 .policyClass = attribute(attributes, "class"),
                 .presentation = reference.match(attribute(attributes, "presentation")).captured(2)});
            policy = &admx.policies.last();
        }
        if (!policy)
            continue;
        // The policy itself and each of its elements (text, decimal, boolean …) may name a key and a
        // value; an element has an id, which a control of the policy's presentation refers to.
        if (attributes.hasAttribute(QLatin1String("key")))
            policy->keys.append(attribute(attributes, "key"));
        if (attributes.hasAttribute(QLatin1String("valueName"))) {
            valueName = attribute(attributes, "valueName");
            policy->valueNames.append(valueName);
        }
        if (attributes.hasAttribute(QLatin1String("id")))
            policy->elementIds.append(attribute(attributes, "id"));
        if (xml.name() == QLatin1String("enum")) {
            inChoices = true;
        } else if (inChoices && xml.name() == QLatin1String("string")) {
            const QString choice = xml.readElementText();
            admx.writes.append({policy->name + QLatin1Char(' ') + choice, valueName, choice, choice});
        } else if (const std::optional<QString> meaning = flagMeaning(xml.name())) {
            flag = meaning;
        } else if (flag && xml.name() == QLatin1String("decimal")) {
            admx.writes.append({policy->name + QLatin1Char(' ') + *flag, valueName,
                                attribute(attributes, "value").toInt(), *flag});
        } else if (xml.name() == QLatin1String("decimal")) {
            // A number element is a DWORD from minValue to maxValue, 0 and 9999 unless given.
            const QString least = attributes.hasAttribute(QLatin1String("minValue"))
                                      ? attribute(attributes, "minValue")
                                      : QStringLiteral("0");
            const QString greatest = attributes.hasAttribute(QLatin1String("maxValue"))
                                         ? attribute(attributes, "maxValue")
                                         : QStringLiteral("9999");
            admx.writes.append({policy->name + QStringLiteral(" least"), valueName, least.toInt(), least});
            admx.writes.append(
                {policy->name + QStringLiteral(" greatest"), valueName, greatest.toInt(), greatest});
        }
    }
    if (xml.hasError()) {
        problem = QStringLiteral("%1, line %2: %3").arg(file).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return admx;
}

std::optional<Language> readLanguage(const QString &file, QString &problem)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("%1: %2").arg(file, source.errorString());
        return std::nullopt;
    }
    Language adml;
    QString presentation;
    QXmlStreamReader xml(&source);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("presentation"))
            presentation.clear();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("string")) {
            adml.strings.insert(attribute(attributes, "id"));
        } else if (xml.name() == QLatin1String("presentation")) {
            presentation = attribute(attributes, "id");
            adml.presentations.insert(presentation, {});
        } else if (!presentation.isEmpty() && attributes.hasAttribute(QLatin1String("refId"))) {
            adml.presentations[presentation].append(attribute(attributes, "refId"));
        }
    }
    if (xml.hasError()) {
        problem = QStringLiteral("%1, line %2: %3").arg(file).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return adml;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList sorted(const QSet<QString> &ids)
{
    return sorted(QStringList(ids.cbegin(), ids.cend()));
}

QStringList sortedKeys(const QHash<QString, QStringList> &hash)
{
    return sorted(QStringList(hash.keyBegin(), hash.keyEnd()));
}

using test::textOf;

const QStringList languages{QStringLiteral("en-US"), QStringLiteral("de-DE")};

} // namespace

// The group policy's template (packaging/windows/policy, built into this suite as resources) against
// the options the client reads, and its two languages against it and each other.
class TestPolicyTemplate : public QObject {
    Q_OBJECT

    Template m_template;
    QHash<QString, Language> m_languages;

private slots:
    void initTestCase()
    {
        QString problem;
        const std::optional<Template> admx = readTemplate(QStringLiteral(":/policy/Pellum.admx"), problem);
        QVERIFY2(admx, qPrintable(problem));
        m_template = *admx;
        QVERIFY(!m_template.policies.isEmpty());
        QVERIFY(!m_template.writes.isEmpty());
        for (const QString &language : languages) {
            const std::optional<Language> adml =
                readLanguage(QStringLiteral(":/policy/%1/Pellum.adml").arg(language), problem);
            QVERIFY2(adml, qPrintable(problem));
            m_languages.insert(language, *adml);
        }
    }

    // A policy whose value the client ignores would look enforced and do nothing; an option no policy
    // offers cannot be enforced; two policies writing one value would undo each other.
    void policiesOfferEachValueTheClientReadsOnce()
    {
        QHash<QString, QStringList> offeredBy;
        for (const Template::Policy &policy : std::as_const(m_template.policies)) {
            QVERIFY2(!policy.valueNames.isEmpty(),
                     qPrintable(policy.name + QStringLiteral(" writes no value")));
            for (const QString &valueName : policy.valueNames)
                offeredBy[valueName].append(policy.name);
        }
        const QStringList read = optionTable::names();
        for (auto offered = offeredBy.cbegin(); offered != offeredBy.cend(); ++offered)
            QVERIFY2(read.contains(offered.key()),
                     qPrintable(QStringLiteral("%1 writes %2, which the client does not read")
                                    .arg(offered.value().join(QStringLiteral(", ")), offered.key())));
        for (const QString &name : read) {
            QVERIFY2(offeredBy.contains(name),
                     qPrintable(QStringLiteral("No policy offers %1, which the client reads").arg(name)));
            QVERIFY2(offeredBy.value(name).size() == 1,
                     qPrintable(QStringLiteral("%1 all write %2")
                                    .arg(offeredBy.value(name).join(QStringLiteral(", ")), name)));
        }
    }

    // The client reads the policy under HKEY_LOCAL_MACHINE alone: a Machine policy, at its key.
    void policiesWriteWhereTheClientReads()
    {
        for (const Template::Policy &policy : std::as_const(m_template.policies)) {
            QCOMPARE(policy.policyClass, QStringLiteral("Machine"));
            QVERIFY2(!policy.keys.isEmpty(), qPrintable(policy.name + QStringLiteral(" names no key")));
            for (const QString &key : policy.keys)
                QCOMPARE(key, QLatin1String(siteSettings::policyKey));
        }
    }

    // Group Policy writes a DWORD for an on/off policy and a number, and a string for a choice: the
    // client takes each such value with the option's rule, to what the text it stands for means, and
    // refuses none.
    void clientTakesEveryValueAPolicyWrites_data()
    {
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QString>("meaning");
        for (const Template::Write &write : std::as_const(m_template.writes))
            QTest::newRow(qPrintable(write.what)) << write.valueName << write.value << write.meaning;
    }
    void clientTakesEveryValueAPolicyWrites()
    {
        QFETCH(QString, valueName);
        QFETCH(QVariant, written);
        QFETCH(QString, meaning);
        QVERIFY(written.metaType() == QMetaType::fromType<int>() ||
                written.metaType() == QMetaType::fromType<QString>());
        bool read = false;
        optionTable::forEachRow([&](const auto &row) {
            if (QLatin1String(row.name) != valueName)
                return;
            read = true;
            const auto reading = row.read(written);
            QVERIFY2(reading.value, qPrintable(reading.refusal));
            const auto meant = row.read(meaning);
            QVERIFY2(meant.value, qPrintable(reading.refusal));
            QCOMPARE(textOf(*reading.value), textOf(*meant.value));
        });
        QVERIFY(read);
    }

    void eachLanguageHoldsWhatTheTemplateRefersTo_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void eachLanguageHoldsWhatTheTemplateRefersTo()
    {
        QFETCH(QString, language);
        const Language adml = m_languages.value(language);
        for (const QString &id : std::as_const(m_template.strings))
            QVERIFY2(adml.strings.contains(id),
                     qPrintable(QStringLiteral("$(string.%1) is missing").arg(id)));
        for (const QString &id : std::as_const(m_template.presentations))
            QVERIFY2(adml.presentations.contains(id),
                     qPrintable(QStringLiteral("$(presentation.%1) is missing").arg(id)));
        // Group Policy's editor shows an element only through a control of the policy's presentation
        // that names it, and refuses a control that names no element.
        for (const Template::Policy &policy : std::as_const(m_template.policies)) {
            QVERIFY2(policy.elementIds.isEmpty() || !policy.presentation.isEmpty(),
                     qPrintable(policy.name + QStringLiteral(" has elements but no presentation")));
            QCOMPARE(sorted(adml.presentations.value(policy.presentation)), sorted(policy.elementIds));
        }
    }

    void languagesDefineTheSameIds()
    {
        const Language &english = m_languages[languages.first()];
        for (const QString &language : languages.mid(1)) {
            const Language &other = m_languages[language];
            QCOMPARE(sorted(other.strings), sorted(english.strings));
            QCOMPARE(sortedKeys(other.presentations), sortedKeys(english.presentations));
        }
    }
};

QTEST_GUILESS_MAIN(TestPolicyTemplate)
#include "tst_policy_template.moc"
