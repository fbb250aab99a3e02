#pragma once

// The keys the drawing area answers, by their Windows virtual-key codes, as
// the design names them; none for every other key.
enum class KeyCode {
    none = 0,
    left = 37,
    up = 38,
    right = 39,
    down = 40
};
