/*
 * Sorts the genre names once and translates a position in that sorted list back to a genre number.
 * The names and numbers of the table share one index, so a position is valid only for the list
 * sortedGenres returns.
 */
#include "tags/genres.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t foldAscii(char16_t c)
{
    // Folds only A to Z, so the order does not depend on the locale.
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

struct SortedTable
{
    QStringList names;
    std::array<quint8, GenreCount> numbers{};
};

const SortedTable &sortedTable()
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const SortedTable table = [] {
        std::array<int, GenreCount> positions{};
        std::iota(positions.begin(), positions.end(), 0);
        std::sort(positions.begin(), positions.end(),
                  [](int a, int b) { return genreNameLess(Genres[a], Genres[b]); });
        SortedTable t;
        t.names.reserve(GenreCount);
        for (int i = 0; i < GenreCount; ++i) {
            t.names.append(Genres[positions[i]].toString());
            // Genres runs from the highest number down: its last entry has number 0, its first
            // GenreCount - 1.
            t.numbers[i] = quint8(GenreCount - 1 - positions[i]);
        }
        return t;
    }();
    return table;
}

} // namespace

bool genreNameLess(QStringView a, QStringView b)
{
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](QChar x, QChar y) { return foldAscii(x.unicode()) < foldAscii(y.unicode()); });
}

const QStringList &sortedGenres()
{
    return sortedTable().names;
}

int genreNumberOfSorted(qint32 position)
{
    // Covers a position of -1 as well as one past the end.
    if (position < 0 || position >= GenreCount)
        return NoGenre;
    return sortedTable().numbers[position];
}
