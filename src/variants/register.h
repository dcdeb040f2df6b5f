#pragma once

// Registers the second, third and fourth characters.
void register_variant_kinds();
