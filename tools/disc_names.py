"""The names of the files at a disc's top as the checker gives them, read
from the one place that defines them, checker/disc/DiscNames.h, so that the
tools and the tests name the files that Pagecheck writes and looks for."""
import re
from pathlib import Path

HEADER = Path(__file__).resolve().parent.parent / "checker" / "disc" / "DiscNames.h"

NAMES = dict(re.findall(r'inline constexpr char16_t (k\w+)\[\] = u"([^"]*)";', HEADER.read_text(encoding="utf-8")))

# The page menu, by the menu's language: "ru" for a Russian menu, "en" for any other.
PAGE_MENU = {"en": NAMES["kPageMenuName"], "ru": NAMES["kRussianPageMenuName"]}
