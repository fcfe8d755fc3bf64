#include "diary/DiarySearch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "platform/Windows1250.h"

namespace DiarySearch {

namespace {

using FoldTable = std::array<char, 256>;

constexpr int FirstSearchedField = static_cast<int>(DiaryField::TestSubject);
constexpr int LastSearchedField = static_cast<int>(DiaryField::OtherNote);

// A letter without its marks, in its small form. "ł" and "đ" carry their stroke in the letter itself,
// so no decomposition takes it off.
QChar plainLetter(QChar letter) {
    switch (letter.unicode()) {
    case 0x0141: // Ł
    case 0x0142: // ł
        return QLatin1Char('l');
    case 0x0110: // Đ
    case 0x0111: // đ
        return QLatin1Char('d');
    default:
        return QString(letter).normalized(QString::NormalizationForm_D).front().toCaseFolded();
    }
}

FoldTable makeFoldTable() {
    FoldTable table{};
    for (int byte = 0; byte < 256; ++byte) {
        const char stored = static_cast<char>(byte);
        table[byte] = stored;
        const QChar character = Windows1250::decode(QByteArrayView(&stored, 1)).front();
        if (!character.isLetter())
            continue;
        // A letter whose small form the code page lacks ("µ" folds to a Greek letter) stays as it is.
        const QChar plain = plainLetter(character);
        if (Windows1250::holds(plain))
            table[byte] = Windows1250::encode(QString(plain)).front();
    }
    return table;
}

const FoldTable& foldTable() {
    static const FoldTable table = makeFoldTable();
    return table;
}

QByteArray folded(QByteArrayView bytes) {
    const FoldTable& fold = foldTable();
    QByteArray result(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), result.begin(),
                   [&](char byte) { return fold[static_cast<unsigned char>(byte)]; });
    return result;
}

// glibc's memmem takes short words two bytes at a time, several times faster than the byte array's own
// search, which hashes every byte.
qsizetype indexIn(QByteArrayView text, QByteArrayView word, qsizetype from = 0) {
    const void* at = memmem(text.data() + from, size_t(text.size() - from), word.data(), size_t(word.size()));
    return at ? static_cast<const char*>(at) - text.data() : -1;
}

QStringList blankSeparated(const QString& query) {
    QStringList words;
    qsizetype start = -1;
    for (qsizetype at = 0; at <= query.size(); ++at) {
        const bool blank = at == query.size() || query.at(at).isSpace();
        if (!blank && start < 0) {
            start = at;
        } else if (blank && start >= 0) {
            words << query.mid(start, at - start);
            start = -1;
        }
    }
    return words;
}

// Whether a word can occur in a field at all: the code page holds each of its characters, and none of
// them is the zero byte that closes a field in the index.
bool findable(const QString& word) {
    const QString composed = word.normalized(QString::NormalizationForm_C);
    return std::all_of(composed.cbegin(), composed.cend(),
                       [](QChar ch) { return ch.unicode() != 0 && Windows1250::holds(ch); });
}

// Start and length of every occurrence of every word, joined where they overlap or touch.
QList<std::pair<int, int>> rangesIn(QByteArrayView field, const QList<QByteArray>& words) {
    std::vector<std::pair<qsizetype, qsizetype>> spans; // start, end
    for (const QByteArray& word : words)
        for (qsizetype at = indexIn(field, word); at >= 0; at = indexIn(field, word, at + 1))
            spans.emplace_back(at, at + word.size());
    std::sort(spans.begin(), spans.end());
    QList<std::pair<int, int>> ranges;
    qsizetype start = 0;
    qsizetype end = -1;
    for (const auto& span : spans) {
        if (end >= 0 && span.first <= end) {
            end = std::max(end, span.second);
            continue;
        }
        if (end >= 0)
            ranges.append({int(start), int(end - start)});
        start = span.first;
        end = span.second;
    }
    if (end >= 0)
        ranges.append({int(start), int(end - start)});
    return ranges;
}

// The fields of a day known to hold every word; the folded text has them in record order.
FoundDay foundDay(const DiaryStats::DiaryDay& day, QByteArrayView foldedFields,
                  const QList<QByteArray>& words) {
    FoundDay found{day.date, {}, day.entry};
    qsizetype at = 0;
    for (int index = FirstSearchedField; index <= LastSearchedField; ++index) {
        const auto field = static_cast<DiaryField>(index);
        const qsizetype length = day.entry->storedBytes(field).size();
        QList<std::pair<int, int>> ranges = rangesIn(foldedFields.sliced(at, length), words);
        if (!ranges.isEmpty())
            found.hits.append({field, day.entry->text(field), std::move(ranges)});
        at += length + 1;
    }
    return found;
}

} // namespace

char foldedByte(char byte) {
    return foldTable()[static_cast<unsigned char>(byte)];
}

QList<QByteArray> queryWords(const QString& query) {
    QList<QByteArray> words;
    for (const QString& word : blankSeparated(query))
        words << folded(Windows1250::encode(word));
    return words;
}

Index::Index(std::vector<DiaryStats::DiaryDay> days) : m_days(std::move(days)) {
    std::stable_sort(
        m_days.begin(), m_days.end(),
        [](const DiaryStats::DiaryDay& a, const DiaryStats::DiaryDay& b) { return a.date > b.date; });
    const FoldTable& fold = foldTable();
    m_folded.reserve(m_days.size());
    for (const DiaryStats::DiaryDay& day : m_days) {
        qsizetype size = 0;
        for (int index = FirstSearchedField; index <= LastSearchedField; ++index)
            size += day.entry->storedBytes(static_cast<DiaryField>(index)).size() + 1;
        QByteArray text(size, Qt::Uninitialized);
        char* out = text.data();
        for (int index = FirstSearchedField; index <= LastSearchedField; ++index) {
            for (char byte : day.entry->storedBytes(static_cast<DiaryField>(index)))
                *out++ = fold[static_cast<unsigned char>(byte)];
            *out++ = '\0';
        }
        m_folded.push_back(std::move(text));
    }
}

QList<FoundDay> Index::find(const QString& query) const {
    Search search(*this, query);
    while (!search.advance(std::numeric_limits<qsizetype>::max())) {
    }
    return search.found();
}

Search::Search(const Index& index, const QString& query) : m_index(index) {
    QStringList written = blankSeparated(query);
    written.removeDuplicates();
    // Every word must occur: one that no field can hold leaves nothing to find, even where a field
    // holds the '?' that stands for it among the query's words.
    if (written.isEmpty() || !std::all_of(written.cbegin(), written.cend(), findable))
        return;
    for (const QString& word : written)
        m_words << folded(Windows1250::encode(word));
    // A longer word is found in fewer days: it rules a day out sooner.
    std::sort(m_words.begin(), m_words.end(), [](const QByteArray& a, const QByteArray& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    m_words.erase(std::unique(m_words.begin(), m_words.end()), m_words.end());
    m_dayCount = index.m_days.size();
}

bool Search::advance(qsizetype work) {
    work = std::max<qsizetype>(work, 1);
    qsizetype done = 0;
    while (m_nextDay < m_dayCount && done < work) {
        const QByteArrayView text(m_index.m_folded[m_nextDay]);
        bool ruledOut = false;
        for (; m_nextWord < m_words.size() && done < work; ++m_nextWord) {
            done += text.size() + ComparisonCost;
            if (indexIn(text, m_words[m_nextWord]) < 0) {
                std::rotate(m_words.begin(), m_words.begin() + m_nextWord, m_words.begin() + m_nextWord + 1);
                ruledOut = true;
                break;
            }
        }
        if (!ruledOut && m_nextWord < m_words.size())
            return false; // the slice ended within the day: the next one goes on with its words
        if (!ruledOut) {
            m_found.append(foundDay(m_index.m_days[m_nextDay], text, m_words));
            done += (text.size() + ComparisonCost * (LastSearchedField - FirstSearchedField + 1)) *
                    m_words.size();
        }
        ++m_nextDay;
        m_nextWord = 0;
    }
    return this->done();
}

} // namespace DiarySearch
