#include "cli_support.h"

#include <gtest/gtest.h>
