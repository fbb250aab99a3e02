"""Reads a DXF file back with ezdxf, audits it and prints what it holds as
JSON: the audit's error count, how many model-space entities the audit
removed, the layers, and every model-space entity with its geometry.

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
        "entities": [entity(e) for e in doc.modelspace()],
    }
    json.dump(report, sys.stdout)


main()
