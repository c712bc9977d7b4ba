"""Writes the shipped catalogue documents (assets/catalogue/my_tags.xml and my_data.xml)
from the picture sources: every SVG under assets/pictures/<collectionId>/ and, marked
online, every SVG under assets/server-pictures/<collectionId>/."""

import glob
import os
import re
from xml.sax.saxutils import escape, quoteattr

import vkart as K

ASSETS = os.path.dirname(K.PICTURES)
OUT = os.path.join(ASSETS, "catalogue")

# (categoryId, title, en, ru, es, pt, event dates or None)
CATEGORIES = [
    (100, "my", "My Works", "Мои работы", "Mis obras", "Minhas obras", None),
    (101, "all", "All", "Все", "Todo", "Todos", None),
    (6, "christmas", "Christmas", "Рождество", "Navidad", "Natal",
     ("12/1/2026 12:00:00 AM", "1/11/2027 12:00:00 AM")),
    (7, "valentine", "Valentine's Day", "День святого Валентина", "San Valentín", "Dia dos Namorados",
     ("2/1/2027 12:00:00 AM", "2/16/2027 12:00:00 AM")),
    (8, "patrick", "St Patrick's Day", "День святого Патрика", "San Patricio", "Dia de São Patrício",
     ("3/10/2027 12:00:00 AM", "3/19/2027 12:00:00 AM")),
    (0, "classic", "Classic", "Классика", "Clásico", "Clássico", None),
    (1, "flowers", "Flowers", "Цветы", "Flores", "Flores", None),
    (2, "animals", "Animals", "Животные", "Animales", "Animais", None),
    (3, "birds", "Birds", "Птицы", "Aves", "Pássaros", None),
    (4, "geometry", "Geometry", "Геометрия", "Geometría", "Geometria", None),
    (5, "symbols", "Symbols", "Символы", "Símbolos", "Símbolos", None),
    (9, "scenes", "Scenes", "Сцены", "Escenas", "Cenas", None),
    (10, "ocean", "Ocean", "Океан", "Océano", "Oceano", None),
]
COLLECTION_TITLE = {c[0]: c[1] for c in CATEGORIES if 0 <= c[0] < 100}
EVENTS = {c[0] for c in CATEGORIES if c[6]}

# The first Coins picture of the document is the picture of the week: the peacock.
COINS = {"3/peacock": 30, "0/mandala_grand": 40, "1/hibiscus": 20, "2/lion": 25, "4/penrose": 15}
NEW = {"3/peacock", "1/sunflower", "2/fox", "3/owl", "4/kaleidoscope", "5/yin_yang", "0/mandala_lotus", "6/snowman",
       "2/cat", "0/mandala_ocean"}
# Pictures that are not square: shift of the square viewing window along the longer side.
# In picture units (100 design pixels to the unit).
OFFSETS = {"6/christmas_tree": 0.6, "7/heart_balloons": 1.4, "8/pot_of_gold": 0.0, "4/golden_spiral": -1.2}
# Only the catalogue lists these; no category shows them.
UNLISTED = {"0/87_color", "0/tutorial"}
# The order of the pictures that open the "all" category.
FEATURED = ["3/peacock", "1/sunflower", "2/fox", "0/mandala_lotus", "3/owl", "6/snowman", "2/cat", "5/yin_yang",
            "4/kaleidoscope", "6/christmas_tree", "1/tulips", "2/butterfly", "0/mandala_ocean", "3/parrot"]
BACKDROPS = {0: "#f7f3ee", 4: "#f2f2f2", 5: "#f5f0fa"}
PICTURE_BACKDROPS = {"3/owl": "#1a237e", "7/love_letter": "#f8bbd0"}


def region_count(path):
    body = open(path).read().split('<g id="regions">', 1)[1].split("</g>", 1)[0]
    return len(re.findall(r"<(?:path|circle|ellipse|rect|polygon)\b", body))


def first_fill(path):
    text = open(path).read()
    body = text.split('<g id="regions">', 1)[1]
    m = re.search(r'fill="(#[0-9a-f]{6})"', body)
    return m.group(1) if m else "#ffffff"


def backdrop(coll, path):
    key = f"{coll}/{os.path.splitext(os.path.basename(path))[0]}"
    if key in PICTURE_BACKDROPS:
        return PICTURE_BACKDROPS[key]
    if coll in BACKDROPS:
        return BACKDROPS[coll]
    return K.mix(first_fill(path), "#ffffff", 0.45)


def pictures():
    found = []
    for root, online in ((K.PICTURES, False), (K.SERVER, True)):
        for path in sorted(glob.glob(os.path.join(root, "*", "*.svg"))):
            coll = int(os.path.basename(os.path.dirname(path)))
            name = os.path.splitext(os.path.basename(path))[0]
            found.append((coll, name, online, path))
    # each collection opens with its easy pictures: fewest regions first (the classics' test
    # picture and simplest mandala lead theirs)
    order = {"1_color": -2, "mandala_simple": -1}
    # (the online pictures, served after the shipped ones, keep their order by name)
    found.sort(key=lambda f: (f[0], f[2], order.get(f[1], 0), 0 if f[2] else region_count(f[3]), f[1]))
    return found


def b(v):
    return "true" if v else "false"


def main():
    os.makedirs(OUT, exist_ok=True)
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<tags>"]
    for cid, title, en, ru, es, pt, dates in CATEGORIES:
        attrs = f'en={quoteattr(en)} ru={quoteattr(ru)} es={quoteattr(es)} pt={quoteattr(pt)} categoryId="{cid}"'
        attrs += f' main="{b(title == "all")}" event="{b(dates is not None)}"'
        if dates:
            attrs += f' start_date="{dates[0]}" end_date="{dates[1]}"'
        lines.append(f"  <tag {attrs}>{escape(title)}</tag>")
    lines.append("</tags>")
    with open(os.path.join(OUT, "my_tags.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")

    pics = pictures()
    keys = [f"{c}/{n}" for c, n, _, _ in pics]
    # "all": featured first, then the collections interleaved
    rest = [k for k in keys if k not in FEATURED and k not in UNLISTED and int(k.split("/")[0]) not in EVENTS]
    by_coll = {}
    for k in rest:
        by_coll.setdefault(k.split("/")[0], []).append(k)
    interleaved = []
    while any(by_coll.values()):
        for c in sorted(by_coll):
            if by_coll[c]:
                interleaved.append(by_coll[c].pop(0))
    events = [k for k in keys if int(k.split("/")[0]) in EVENTS and k not in FEATURED]
    all_order = {k: i for i, k in enumerate(FEATURED + interleaved + events)}
    coll_order = {}
    counters = {}
    for k in keys:
        c = k.split("/")[0]
        if k in UNLISTED:
            continue
        coll_order[k] = counters.get(c, 0)
        counters[c] = counters.get(c, 0) + 1

    # document order: the picture of the week leads, so it is the first Coins picture
    doc = sorted(pics, key=lambda p: (f"{p[0]}/{p[1]}" != "3/peacock",))
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<data>"]
    counts = {"coins": 0, "online": 0, "new": 0, "raster": 0}
    for coll, name, online, path in doc:
        k = f"{coll}/{name}"
        folder = os.path.dirname(path)
        rb = os.path.exists(os.path.join(folder, f"{name}_raster_back.png"))
        rf = os.path.exists(os.path.join(folder, f"{name}_raster_front.png"))
        price = COINS.get(k, 0)
        attrs = [("name", name), ("category", str(coll)), ("type", "Coins" if price else "Free"), ("price", str(price)),
                 ("online", b(online)), ("offset", f"{OFFSETS.get(k, 0.0):.2f}"), ("back", "false"),
                 ("raster_back", b(rb)), ("raster_front", b(rf)), ("color32", backdrop(coll, path)),
                 ("new", b(k in NEW)), ("special", b(coll in EVENTS))]
        counts["coins"] += bool(price)
        counts["online"] += online
        counts["new"] += k in NEW
        counts["raster"] += rb or rf
        out.append("  <picture " + " ".join(f"{a}={quoteattr(v)}" for a, v in attrs) + ">")
        out.append("    <tags>")
        if k not in UNLISTED:
            out.append(f'      <tag name="all" order="{all_order[k]}"/>')
            out.append(f'      <tag name="{COLLECTION_TITLE[coll]}" order="{coll_order[k]}"/>')
        out.append("    </tags>")
        out.append("  </picture>")
    out.append("</data>")
    with open(os.path.join(OUT, "my_data.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    print(f"catalogue: {len(CATEGORIES)} categories, {len(pics)} pictures, {counts}")


if __name__ == "__main__":
    main()
