# Reads a DXF file with ezdxf, audits it and prints what the tests compare:
# the header's $ACADVER, the audit's errors and fixes, the entity types per
# layer and per block, the texts and our extended data's texts.
import json
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode


# ezdxf (0.18) gives each POLYLINE a SEQEND of its own as it stores it, before
# it links the file's SEQEND in its place; the spare one stays in the entity
# database, and in a block of a file without handles (R12) it has no owner,
# so the audit deletes it as a fix of its own making (ezdxf's own R12 files
# show it too). Drop the spares first: SEQENDs neither linked to a POLYLINE or
# INSERT nor standing in a block, so a stray SEQEND of the file still counts.
def drop_loader_seqends(document):
    linked = {id(entity.seqend) for entity in document.entitydb.values() if getattr(entity, "seqend", None)}
    placed = {id(entity) for block in document.blocks for entity in block}
    for entity in list(document.entitydb.values()):
        if entity.dxftype() == "SEQEND" and id(entity) not in linked and id(entity) not in placed:
            document.entitydb.delete_entity(entity)


def main(path):
    report = {"read_error": "", "acadver": "", "audit_errors": [], "audit_fixes": [], "layers": {}, "blocks": {},
              "texts": [], "xdata": []}
    try:
        document = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as error:
        report["read_error"] = str(error)
        print(json.dumps(report))
        return
    report["acadver"] = document.header.get("$ACADVER", "")
    drop_loader_seqends(document)
    auditor = document.audit()
    report["audit_errors"] = [str(error.message) for error in auditor.errors]
    report["audit_fixes"] = [str(fix.message) for fix in auditor.fixes]
    for entity in document.modelspace():
        types = report["layers"].setdefault(entity.dxf.layer, [])
        if entity.dxftype() not in types:
            types.append(entity.dxftype())
        if entity.dxftype() == "TEXT":
            report["texts"].append(decode_dxf_unicode(entity.dxf.text))
        if entity.has_xdata("TRELLISANDE"):
            report["xdata"].append([decode_dxf_unicode(value) for code, value in entity.get_xdata("TRELLISANDE") if code == 1000])
    for block in document.blocks:
        if block.name.startswith("*") or block.name.startswith("_"):
            continue
        report["blocks"][block.name] = sorted({entity.dxftype() for entity in block})
    print(json.dumps(report, sort_keys=True))


main(sys.argv[1])
