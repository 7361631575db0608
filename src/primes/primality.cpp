#include "primes/primality.h"
