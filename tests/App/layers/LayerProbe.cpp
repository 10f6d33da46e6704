// One include of the header under test; it compiles only where the layer may see that header.
#include PROBE_HEADER
