// The job-list reader on any bytes: it never reads a record the bytes cannot hold,
// never goes on after its end, and what it read is written and read back the same.
#include "fuzzcheck.h"
#include "queue/filedata.h"
#include "settings/joblist.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    JobListReader reader(bytes);
    std::vector<JobRecord> records;
    qsizetype consumed = JobListMagicSize;
    while (const std::optional<JobRecord> r = reader.next()) {
        // A path length, two integers and eight flags at the least.
        consumed += 4 + r->Path.size() + 8 + 8;
        if (r->HasTag)
            consumed += 5 * 4 + r->TagTitle.size() + r->TagArtist.size() + r->TagAlbum.size() +
                        r->TagYear.size() + r->TagComment.size() + 4;
        FUZZ_CHECK(consumed <= bytes.size());
        records.push_back(*r);
    }
    FUZZ_CHECK(reader.end() != JobListReader::End::NotYet);
    FUZZ_CHECK(!reader.next());
    FUZZ_CHECK(reader.magicMatched() || records.empty());

    JobListReader again(encodeJobList(records));
    for (const JobRecord &r : records) {
        const std::optional<JobRecord> read = again.next();
        FUZZ_CHECK(read && *read == r);
    }
    FUZZ_CHECK(!again.next() && again.end() == JobListReader::End::Marker);

    // Restoring a record into a row keeps the tag texts within their fields.
    for (const JobRecord &r : records) {
        TFileData row;
        applyJobRecord(row, r);
        FUZZ_CHECK(row.TagTitle.size() <= 30 && row.TagYear.size() <= 4);
    }
    return 0;
}
