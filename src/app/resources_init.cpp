#include "app/resources_init.h"

#include <QtGlobal>

// The pictures are compiled into a static library; its resources must be registered by
// name, or the linker leaves them out.
void gpsuInitResources() { Q_INIT_RESOURCE(resources); }
