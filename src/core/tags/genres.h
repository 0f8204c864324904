#pragma once

#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <array>

inline constexpr int GenreCount = 148;
// The genre byte of a block without a genre.
inline constexpr int NoGenre = 255;

// The ID3v1 genres 0..79 and the common extension 80..147, highest number first:
// a name's genre number is 147 minus its position here.
inline constexpr std::array<QStringView, GenreCount> Genres = {
    u"Synthpop",               // 147
    u"JPop",                   // 146
    u"Anime",                  // 145
    u"Trash Metal",            // 144
    u"Salsa",                  // 143
    u"Merengue",               // 142
    u"Christian Rock",         // 141
    u"Contemporary Christian", // 140
    u"Crossover",              // 139
    u"Black Metal",            // 138
    u"Heavy Metal",            // 137
    u"Christian Gangsta",      // 136
    u"Beat",                   // 135
    u"Polsk Punk",             // 134
    u"Negerpunk",              // 133
    u"BritPop",                // 132
    u"Indie",                  // 131
    u"Terror",                 // 130
    u"Hardcore",               // 129
    u"Club-House",             // 128
    u"Drum & Bass",            // 127
    u"Goa",                    // 126
    u"Dance Hall",             // 125
    u"Euro-House",             // 124
    u"A Capella",              // 123
    u"Drum Solo",              // 122
    u"Punk Rock",              // 121
    u"Duet",                   // 120
    u"Freestyle",              // 119
    u"Rhythmic Soul",          // 118
    u"Power Ballad",           // 117
    u"Ballad",                 // 116
    u"Folklore",               // 115
    u"Samba",                  // 114
    u"Tango",                  // 113
    u"Club",                   // 112
    u"Slow Jam",               // 111
    u"Satire",                 // 110
    u"Porn Groove",            // 109
    u"Primus",                 // 108
    u"Booty Bass",             // 107
    u"Symphony",               // 106
    u"Sonata",                 // 105
    u"Chamber Music",          // 104
    u"Opera",                  // 103
    u"Chanson",                // 102
    u"Speech",                 // 101
    u"Humour",                 // 100
    u"Acoustic",               // 99
    u"Easy Listening",         // 98
    u"Chorus",                 // 97
    u"Big Band",               // 96
    u"Slow Rock",              // 95
    u"Symphonic Rock",         // 94
    u"Psychedelic Rock",       // 93
    u"Progressive Rock",       // 92
    u"Gothic Rock",            // 91
    u"Avantgarde",             // 90
    u"Bluegrass",              // 89
    u"Celtic",                 // 88
    u"Revival",                // 87
    u"Latin",                  // 86
    u"Bebob",                  // 85
    u"Fast Fusion",            // 84
    u"Swing",                  // 83
    u"National Folk",          // 82
    u"Folk/Rock",              // 81
    u"Folk",                   // 80
    u"Hard Rock",              // 79
    u"Rock & Roll",            // 78
    u"Musical",                // 77
    u"Retro",                  // 76
    u"Polka",                  // 75
    u"Acid Jazz",              // 74
    u"Acid Punk",              // 73
    u"Tribal",                 // 72
    u"Lo-Fi",                  // 71
    u"Trailer",                // 70
    u"Showtunes",              // 69
    u"Rave",                   // 68
    u"Psychadelic",            // 67
    u"New Wave",               // 66
    u"Cabaret",                // 65
    u"Native American",        // 64
    u"Jungle",                 // 63
    u"Pop/Funk",               // 62
    u"Christian Rap",          // 61
    u"Top 40",                 // 60
    u"Gangsta Rap",            // 59
    u"Cult",                   // 58
    u"Comedy",                 // 57
    u"Southern Rock",          // 56
    u"Dream",                  // 55
    u"Eurodance",              // 54
    u"Pop-Folk",               // 53
    u"Electronic",             // 52
    u"Techno-Industrial",      // 51
    u"Darkwave",               // 50
    u"Gothic",                 // 49
    u"Ethnic",                 // 48
    u"Instrumental Rock",      // 47
    u"Instrumental Pop",       // 46
    u"Meditative",             // 45
    u"Space",                  // 44
    u"Punk",                   // 43
    u"Soul",                   // 42
    u"Bass",                   // 41
    u"Alt.Rock",               // 40
    u"Noise",                  // 39
    u"Gospel",                 // 38
    u"Sound Clip",             // 37
    u"Game",                   // 36
    u"House",                  // 35
    u"Acid",                   // 34
    u"Instrumental",           // 33
    u"Classical",              // 32
    u"Trance",                 // 31
    u"Fusion",                 // 30
    u"Jazz+Funk",              // 29
    u"Vocal",                  // 28
    u"Trip-Hop",               // 27
    u"Ambient",                // 26
    u"Euro-Techno",            // 25
    u"Soundtrack",             // 24
    u"Pranks",                 // 23
    u"Death Metal",            // 22
    u"Ska",                    // 21
    u"Alternative",            // 20
    u"Industrial",             // 19
    u"Techno",                 // 18
    u"Rock",                   // 17
    u"Reggae",                 // 16
    u"Rap",                    // 15
    u"R&B",                    // 14
    u"Pop",                    // 13
    u"Other",                  // 12
    u"Oldies",                 // 11
    u"New Age",                // 10
    u"Metal",                  // 9
    u"Jazz",                   // 8
    u"Hip-Hop",                // 7
    u"Grunge",                 // 6
    u"Funk",                   // 5
    u"Disco",                  // 4
    u"Dance",                  // 3
    u"Country",                // 2
    u"Classic Rock",           // 1
    u"Blues",                  // 0
};

// The order of the sorted genre list: ASCII letters folded to lower case, then
// plain code-unit order, never the locale, so a position kept in a saved job list
// names the same genre everywhere. After folding, a blank sorts before "&", "+",
// "-", ".", "/", digits and letters, in that order, and a name sorts before its
// longer continuations ("Rock" < "Rock & Roll").
[[nodiscard]] bool genreNameLess(QStringView a, QStringView b);

// The genre names in that order: what the genre box shows, and what a record's
// TagGenre is a position in.
[[nodiscard]] const QStringList &sortedGenres();

// The genre number (0..147) of the name at a position of the sorted list;
// NoGenre for any position outside it (in practice -1).
[[nodiscard]] int genreNumberOfSorted(qint32 position);
