#include "wendrow/wendrow.h"

void TWendrow::WriteTag(const TFileData &) {}

void TWendrow::RemoveTag(const TFileData &) {}
