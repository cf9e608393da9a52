#include "foundation/ref_object.h"

void CRefObject::Destroy() const
{
    delete this;
}
