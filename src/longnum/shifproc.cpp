#include "longnum/shifproc.h"
