/* The one translation unit that holds NanoSVG's parser and rasteriser. This copy of
   the headers leaves their standard includes to the file that builds them: without
   <stdlib.h> qsort would be declared implicitly, with the wrong signature. */
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"
