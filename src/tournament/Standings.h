// The standings that finish "Laske pelot": shared places by points, the upper and lower
// group by old rating, and the order of the rows by points.
#pragma once

#include "tournament/Groups.h"
#include "tournament/Places.h"
#include "tournament/RowOrder.h"
