#include "wendrow/wendrow.h"

#include "encode/mp3path.h"
#include "queue/queuemodel.h"
#include "tags/id3v1.h"

void TWendrow::WriteTag(const TFileData &record)
{
    // The MP3 beside the source; once moved to the target folder it is not found
    // there, and only the record changes.
    writeTagFile(mp3PathFor(record.Path), record);
}

void TWendrow::RemoveTag(const TFileData &record)
{
    removeTagFile(mp3PathFor(record.Path));
}

void TWendrow::assignTag(QueueRow *row, const TagFields &fields)
{
    if (!row)
        return;
    TFileData &d = row->data;
    d.HasTag = true;
    storeTagFields(d, fields);
    m_queue->setStatePicture(row, PictureId3);
    if (d.Done)
        WriteTag(d);
}

void TWendrow::removeTag(QueueRow *row)
{
    if (!row)
        return;
    TFileData &d = row->data;
    blankTagFields(d);
    m_queue->setStatePicture(row, NoPicture);
    if (d.Done)
        RemoveTag(d);
}
