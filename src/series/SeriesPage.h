// The series page: the published overall standings and the only stored form of a series
// (title, kind, N and K, leg dates, the table, the kept leg pages and the footer). The writer
// and the reader each have a header of their own.
#pragma once

#include "series/SeriesPageReader.h"
#include "series/SeriesPageWriter.h"
