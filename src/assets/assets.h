#pragma once

namespace assets {
// Describes every sprite and sound in the catalogue (sizes, origins, masks,
// lengths). Painting is separate, so a headless run need not paint.
void describe_all();
}  // namespace assets
