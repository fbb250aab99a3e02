"""Reads a DXF file back with ezdxf, audits it and prints what it holds as
JSON: the audit's error count, how many model-space entities the audit
removed, the layers with their lineweights and linetypes, the linetypes,
the text styles, the dimension style, the paper the header gives, and
every model-space entity with its geometry.

    /usr/bin/python3 dxf_readback.py FILE.dxf
"""
import json
import sys

try:
    import ezdxf
    from ezdxf import bbox
except ImportError as error:
    sys.stderr.write("dxf_readback: /usr/bin/python3 cannot import ezdxf (%s); "
                     "install the Debian package python3-ezdxf (make deps)\n" % error)
    sys.exit(3)


def entity(e):
    kind = e.dxftype()
    out = {"type": kind, "layer": e.dxf.layer}
    if kind == "LINE":
        out["points"] = [list(e.dxf.start)[:2], list(e.dxf.end)[:2]]
    elif kind == "CIRCLE":
        out["center"] = list(e.dxf.center)[:2]
        out["radius"] = e.dxf.radius
    elif kind == "LWPOLYLINE":
        out["points"] = [list(p)[:2] for p in e.get_points("xy")]
        out["closed"] = bool(e.closed)
    elif kind == "TEXT":
        out["text"] = e.dxf.text
        out["insert"] = list(e.dxf.insert)[:2]
        out["align"] = list(e.dxf.align_point)[:2] if e.dxf.hasattr("align_point") else None
        out["halign"] = e.dxf.halign
        out["valign"] = e.dxf.valign
        out["height"] = e.dxf.height
        out["rotation"] = e.dxf.rotation
        out["style"] = e.dxf.style
    elif kind == "DIMENSION":
        out["points"] = [list(e.dxf.defpoint2)[:2], list(e.dxf.defpoint3)[:2]]
        out["angle"] = e.dxf.angle
        out["measurement"] = e.get_measurement()
        block = e.get_geometry_block()
        out["block"] = block.name if block is not None else None
        out["blockTexts"] = [t.dxf.text for t in block.query("TEXT")] if block is not None else []
    elif kind == "HATCH":
        out["solid"] = bool(e.dxf.solid_fill)
        out["paths"] = len(e.paths)
        box = bbox.extents([e])
        out["box"] = [box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y]
    return out


def main():
    doc = ezdxf.readfile(sys.argv[1])
    before = len(doc.modelspace())
    auditor = doc.audit()
    after = len(doc.modelspace())
    report = {
        "errors": [str(err.message) for err in auditor.errors],
        "fixes": [str(fix.message) for fix in auditor.fixes],
        "removed": before - after,
        "units": doc.header.get("$INSUNITS", 0),
        "layers": [layer.dxf.name for layer in doc.layers],
        "layerDetails": {layer.dxf.name: {"lineweight": layer.dxf.lineweight,
                                          "linetype": layer.dxf.linetype}
                         for layer in doc.layers},
        "linetypes": [linetype.dxf.name for linetype in doc.linetypes],
        "styles": {style.dxf.name: style.dxf.height for style in doc.styles},
        "dimstyle": {"dimtxt": doc.dimstyles.get("Standard").dxf.dimtxt,
                     "dimscale": doc.dimstyles.get("Standard").dxf.dimscale,
                     "dimtsz": doc.dimstyles.get("Standard").dxf.dimtsz},
        "paper": {name: list(doc.header.get(name, (0, 0)))[:2] if name != "$PSVPSCALE"
                  else doc.header.get(name, 0)
                  for name in ("$PLIMMIN", "$PLIMMAX", "$PINSBASE", "$PSVPSCALE")},
        "entities": [entity(e) for e in doc.modelspace()],
    }
    json.dump(report, sys.stdout)


main()
