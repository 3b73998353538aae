#!/usr/bin/env python3
"""Builds data/Rurevuv7.dat, the standard engineering database shipped with the program.

The database is read-only for the program: it holds pipe materials with their sizes and
types, insulations, library fluids, solids, the fittings and losses library and a few
library components. Every table below names the public standard or handbook it comes
from; data/SOURCES.md lists them. Run from the repository root:

    python3 scripts/data/make_database.py

Python 3 standard library only. The output is plain ASCII with CR LF line ends.
"""

import math
import os
import sys

VERSION_CODE = "11070008"   # program version code written on library component lines
TITLE = "VUD DEFAULT INTERNAL DATABASE"
OUT_NAME = "Rurevuv7.dat"

EMPTY_MARK = "-9E+29"        # empty-value mark of a curve data set point


# ---------------------------------------------------------------------------------------
# number formatting: at most seven significant digits, "." as decimal point, no exponent
# ---------------------------------------------------------------------------------------

def num(x):
    if isinstance(x, int):
        return str(x)
    if x == 0:
        return "0"
    s = "%.7g" % x
    if "e" in s or "E" in s:
        mant, exp = s.lower().split("e")
        exp = int(exp)
        digits = mant.replace("-", "").replace(".", "")
        neg = mant.startswith("-")
        point = (mant.replace("-", "").find(".") if "." in mant else len(mant.replace("-", ""))) + exp
        if point <= 0:
            s = "0." + "0" * (-point) + digits
        elif point >= len(digits):
            s = digits + "0" * (point - len(digits))
        else:
            s = digits[:point] + "." + digits[point:]
        if neg:
            s = "-" + s
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s


def join(fields):
    return ",".join(num(f) if isinstance(f, (int, float)) else f for f in fields)


# ---------------------------------------------------------------------------------------
# least-squares polynomial fit (normal equations, Gaussian elimination)
# ---------------------------------------------------------------------------------------

def polyfit(xs, ys, degree):
    n = degree + 1
    a = [[sum(x ** (i + j) for x in xs) for j in range(n)] for i in range(n)]
    b = [sum(y * x ** i for x, y in zip(xs, ys)) for i in range(n)]
    for col in range(n):
        piv = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[piv] = a[piv], a[col]
        b[col], b[piv] = b[piv], b[col]
        for r in range(col + 1, n):
            f = a[r][col] / a[col][col]
            for c in range(col, n):
                a[r][c] -= f * a[col][c]
            b[r] -= f * b[col]
    coef = [0.0] * n
    for r in range(n - 1, -1, -1):
        coef[r] = (b[r] - sum(a[r][c] * coef[c] for c in range(r + 1, n))) / a[r][r]
    return [float(num(c)) for c in coef]   # round to what the file holds


def polyval(coef, x):
    return sum(c * x ** i for i, c in enumerate(coef))


def check_fit(label, coef, xs, ys, tol):
    worst = max(abs(polyval(coef, x) - y) / abs(y) for x, y in zip(xs, ys))
    if worst > tol:
        sys.exit("fit of %s misses its data by %.2f %%" % (label, 100 * worst))
    return worst


# ---------------------------------------------------------------------------------------
# unit helpers (conversions only used to bring handbook values to the file's units)
# ---------------------------------------------------------------------------------------

W_PER_MK_TO_BTU = 0.5781761          # W/m-K to Btu/hr-ft-R
KG_M3_TO_LBM_FT3 = 0.06242796548856326
KJ_KGK_TO_BTU = 0.23884585           # kJ/kg-K to Btu/lbm-R


def k_to_f(t_k):
    return (t_k - 273.15) * 1.8 + 32.0


# =======================================================================================
# Pipe materials
# =======================================================================================

# Nominal pipe size names and outside diameters, inches (ASME B36.10M / B36.19M).
NPS_OD = [
    ("1/8 inch", 0.405), ("1/4 inch", 0.540), ("3/8 inch", 0.675), ("1/2 inch", 0.840),
    ("3/4 inch", 1.050), ("1 inch", 1.315), ("1-1/4 inch", 1.660), ("1-1/2 inch", 1.900),
    ("2 inch", 2.375), ("2-1/2 inch", 2.875), ("3 inch", 3.500), ("3-1/2 inch", 4.000),
    ("4 inch", 4.500), ("5 inch", 5.563), ("6 inch", 6.625), ("8 inch", 8.625),
    ("10 inch", 10.750), ("12 inch", 12.750), ("14 inch", 14.000), ("16 inch", 16.000),
    ("18 inch", 18.000), ("20 inch", 20.000), ("22 inch", 22.000), ("24 inch", 24.000),
]

# Carbon steel pipe wall thickness, inches, by schedule (ASME B36.10M).
STEEL_SCHEDULES = ["10", "20", "30", "40", "60", "80", "100", "120", "140", "160",
                   "STD", "XS", "XXS"]
STEEL_WALLS = {
    "1/8 inch":   {"10": 0.049, "30": 0.057, "40": 0.068, "80": 0.095, "STD": 0.068, "XS": 0.095},
    "1/4 inch":   {"10": 0.065, "30": 0.073, "40": 0.088, "80": 0.119, "STD": 0.088, "XS": 0.119},
    "3/8 inch":   {"10": 0.065, "30": 0.073, "40": 0.091, "80": 0.126, "STD": 0.091, "XS": 0.126},
    "1/2 inch":   {"10": 0.083, "30": 0.095, "40": 0.109, "80": 0.147, "160": 0.188,
                   "STD": 0.109, "XS": 0.147, "XXS": 0.294},
    "3/4 inch":   {"10": 0.083, "30": 0.095, "40": 0.113, "80": 0.154, "160": 0.219,
                   "STD": 0.113, "XS": 0.154, "XXS": 0.308},
    "1 inch":     {"10": 0.109, "30": 0.114, "40": 0.133, "80": 0.179, "160": 0.250,
                   "STD": 0.133, "XS": 0.179, "XXS": 0.358},
    "1-1/4 inch": {"10": 0.109, "30": 0.117, "40": 0.140, "80": 0.191, "160": 0.250,
                   "STD": 0.140, "XS": 0.191, "XXS": 0.382},
    "1-1/2 inch": {"10": 0.109, "30": 0.125, "40": 0.145, "80": 0.200, "160": 0.281,
                   "STD": 0.145, "XS": 0.200, "XXS": 0.400},
    "2 inch":     {"10": 0.109, "30": 0.125, "40": 0.154, "80": 0.218, "160": 0.344,
                   "STD": 0.154, "XS": 0.218, "XXS": 0.436},
    "2-1/2 inch": {"10": 0.120, "30": 0.188, "40": 0.203, "80": 0.276, "160": 0.375,
                   "STD": 0.203, "XS": 0.276, "XXS": 0.552},
    "3 inch":     {"10": 0.120, "30": 0.188, "40": 0.216, "80": 0.300, "160": 0.438,
                   "STD": 0.216, "XS": 0.300, "XXS": 0.600},
    "3-1/2 inch": {"10": 0.120, "30": 0.188, "40": 0.226, "80": 0.318,
                   "STD": 0.226, "XS": 0.318, "XXS": 0.636},
    "4 inch":     {"10": 0.120, "30": 0.188, "40": 0.237, "80": 0.337, "120": 0.438, "160": 0.531,
                   "STD": 0.237, "XS": 0.337, "XXS": 0.674},
    "5 inch":     {"10": 0.134, "40": 0.258, "80": 0.375, "120": 0.500, "160": 0.625,
                   "STD": 0.258, "XS": 0.375, "XXS": 0.750},
    "6 inch":     {"10": 0.134, "40": 0.280, "80": 0.432, "120": 0.562, "160": 0.719,
                   "STD": 0.280, "XS": 0.432, "XXS": 0.864},
    "8 inch":     {"10": 0.148, "20": 0.250, "30": 0.277, "40": 0.322, "60": 0.406, "80": 0.500,
                   "100": 0.594, "120": 0.719, "140": 0.812, "160": 0.906,
                   "STD": 0.322, "XS": 0.500, "XXS": 0.875},
    "10 inch":    {"10": 0.165, "20": 0.250, "30": 0.307, "40": 0.365, "60": 0.500, "80": 0.594,
                   "100": 0.719, "120": 0.844, "140": 1.000, "160": 1.125,
                   "STD": 0.365, "XS": 0.500, "XXS": 1.000},
    "12 inch":    {"10": 0.180, "20": 0.250, "30": 0.330, "40": 0.406, "60": 0.562, "80": 0.688,
                   "100": 0.844, "120": 1.000, "140": 1.125, "160": 1.312,
                   "STD": 0.375, "XS": 0.500, "XXS": 1.000},
    "14 inch":    {"10": 0.250, "20": 0.312, "30": 0.375, "40": 0.438, "60": 0.594, "80": 0.750,
                   "100": 0.938, "120": 1.094, "140": 1.250, "160": 1.406,
                   "STD": 0.375, "XS": 0.500},
    "16 inch":    {"10": 0.250, "20": 0.312, "30": 0.375, "40": 0.500, "60": 0.656, "80": 0.844,
                   "100": 1.031, "120": 1.219, "140": 1.438, "160": 1.594,
                   "STD": 0.375, "XS": 0.500},
    "18 inch":    {"10": 0.250, "20": 0.312, "30": 0.438, "40": 0.562, "60": 0.750, "80": 0.938,
                   "100": 1.156, "120": 1.375, "140": 1.562, "160": 1.781,
                   "STD": 0.375, "XS": 0.500},
    "20 inch":    {"10": 0.250, "20": 0.375, "30": 0.500, "40": 0.594, "60": 0.812, "80": 1.031,
                   "100": 1.281, "120": 1.500, "140": 1.750, "160": 1.969,
                   "STD": 0.375, "XS": 0.500},
    "22 inch":    {"10": 0.250, "20": 0.375, "30": 0.500, "60": 0.875, "80": 1.125,
                   "100": 1.375, "120": 1.625, "140": 1.875, "160": 2.125,
                   "STD": 0.375, "XS": 0.500},
    "24 inch":    {"10": 0.250, "20": 0.375, "30": 0.562, "40": 0.688, "60": 0.969, "80": 1.219,
                   "100": 1.531, "120": 1.812, "140": 2.062, "160": 2.344,
                   "STD": 0.375, "XS": 0.500},
}

# Stainless steel pipe wall thickness, inches (ASME B36.19M). The type names drop the
# "S" suffix: a schedule 40S pipe is type "40" of the material "Stainless Steel".
STAINLESS_SCHEDULES = ["5", "10", "40", "80"]
STAINLESS_WALLS = {
    "1/8 inch":   {"10": 0.049, "40": 0.068, "80": 0.095},
    "1/4 inch":   {"10": 0.065, "40": 0.088, "80": 0.119},
    "3/8 inch":   {"10": 0.065, "40": 0.091, "80": 0.126},
    "1/2 inch":   {"5": 0.065, "10": 0.083, "40": 0.109, "80": 0.147},
    "3/4 inch":   {"5": 0.065, "10": 0.083, "40": 0.113, "80": 0.154},
    "1 inch":     {"5": 0.065, "10": 0.109, "40": 0.133, "80": 0.179},
    "1-1/4 inch": {"5": 0.065, "10": 0.109, "40": 0.140, "80": 0.191},
    "1-1/2 inch": {"5": 0.065, "10": 0.109, "40": 0.145, "80": 0.200},
    "2 inch":     {"5": 0.065, "10": 0.109, "40": 0.154, "80": 0.218},
    "2-1/2 inch": {"5": 0.083, "10": 0.120, "40": 0.203, "80": 0.276},
    "3 inch":     {"5": 0.083, "10": 0.120, "40": 0.216, "80": 0.300},
    "3-1/2 inch": {"5": 0.083, "10": 0.120, "40": 0.226, "80": 0.318},
    "4 inch":     {"5": 0.083, "10": 0.120, "40": 0.237, "80": 0.337},
    "5 inch":     {"5": 0.109, "10": 0.134, "40": 0.258, "80": 0.375},
    "6 inch":     {"5": 0.109, "10": 0.134, "40": 0.280, "80": 0.432},
    "8 inch":     {"5": 0.109, "10": 0.148, "40": 0.322, "80": 0.500},
    "10 inch":    {"5": 0.134, "10": 0.165, "40": 0.365, "80": 0.500},
    "12 inch":    {"5": 0.156, "10": 0.180, "40": 0.375, "80": 0.500},
    "14 inch":    {"5": 0.156, "10": 0.188},
    "16 inch":    {"5": 0.165, "10": 0.188},
    "18 inch":    {"5": 0.165, "10": 0.188},
    "20 inch":    {"5": 0.188, "10": 0.218},
    "22 inch":    {"5": 0.188, "10": 0.218},
    "24 inch":    {"5": 0.218, "10": 0.250},
}

# Seamless copper water tube, ASTM B88: outside diameter and wall thickness of types
# K, L and M, inches.
COPPER = [
    ("1/4 inch", 0.375, {"K": 0.035, "L": 0.030}),
    ("3/8 inch", 0.500, {"K": 0.049, "L": 0.035, "M": 0.025}),
    ("1/2 inch", 0.625, {"K": 0.049, "L": 0.040, "M": 0.028}),
    ("5/8 inch", 0.750, {"K": 0.049, "L": 0.042}),
    ("3/4 inch", 0.875, {"K": 0.065, "L": 0.045, "M": 0.032}),
    ("1 inch", 1.125, {"K": 0.065, "L": 0.050, "M": 0.035}),
    ("1-1/4 inch", 1.375, {"K": 0.065, "L": 0.055, "M": 0.042}),
    ("1-1/2 inch", 1.625, {"K": 0.072, "L": 0.060, "M": 0.049}),
    ("2 inch", 2.125, {"K": 0.083, "L": 0.070, "M": 0.058}),
    ("2-1/2 inch", 2.625, {"K": 0.095, "L": 0.080, "M": 0.065}),
    ("3 inch", 3.125, {"K": 0.109, "L": 0.090, "M": 0.072}),
    ("3-1/2 inch", 3.625, {"K": 0.120, "L": 0.100, "M": 0.083}),
    ("4 inch", 4.125, {"K": 0.134, "L": 0.110, "M": 0.095}),
    ("5 inch", 5.125, {"K": 0.160, "L": 0.125, "M": 0.109}),
    ("6 inch", 6.125, {"K": 0.192, "L": 0.140, "M": 0.122}),
    ("8 inch", 8.125, {"K": 0.271, "L": 0.200, "M": 0.170}),
    ("10 inch", 10.125, {"K": 0.338, "L": 0.250, "M": 0.212}),
    ("12 inch", 12.125, {"K": 0.405, "L": 0.280, "M": 0.254}),
]
COPPER_TYPES = [("K", "Type K"), ("L", "Type L"), ("M", "Type M")]

# PVC pipe, ASTM D1785: minimum wall thickness of schedules 40 and 80, inches; the
# outside diameters are those of the steel pipe sizes.
PVC_WALLS = {
    "1/8 inch": (0.068, 0.095), "1/4 inch": (0.088, 0.119), "3/8 inch": (0.091, 0.126),
    "1/2 inch": (0.109, 0.147), "3/4 inch": (0.113, 0.154), "1 inch": (0.133, 0.179),
    "1-1/4 inch": (0.140, 0.191), "1-1/2 inch": (0.145, 0.200), "2 inch": (0.154, 0.218),
    "2-1/2 inch": (0.203, 0.276), "3 inch": (0.216, 0.300), "3-1/2 inch": (0.226, 0.318),
    "4 inch": (0.237, 0.337), "5 inch": (0.258, 0.375), "6 inch": (0.280, 0.432),
    "8 inch": (0.322, 0.500), "10 inch": (0.365, 0.593), "12 inch": (0.406, 0.687),
    "14 inch": (0.437, 0.750), "16 inch": (0.500, 0.843), "18 inch": (0.562, 0.937),
    "20 inch": (0.593, 1.031), "24 inch": (0.687, 1.218),
}

# Ductile-iron pipe, AWWA C151/A21.51: outside diameter and nominal wall thickness of the
# standard pressure classes, inches (inside diameter of the bare pipe, without lining).
DUCTILE = [
    ("3 inch", 3.96, {350: 0.25}),
    ("4 inch", 4.80, {350: 0.25}),
    ("6 inch", 6.90, {350: 0.25}),
    ("8 inch", 9.05, {350: 0.25}),
    ("10 inch", 11.10, {350: 0.26}),
    ("12 inch", 13.20, {350: 0.28}),
    ("14 inch", 15.30, {250: 0.28, 300: 0.30, 350: 0.31}),
    ("16 inch", 17.40, {250: 0.30, 300: 0.32, 350: 0.34}),
    ("18 inch", 19.50, {250: 0.31, 300: 0.34, 350: 0.36}),
    ("20 inch", 21.60, {250: 0.33, 300: 0.36, 350: 0.38}),
    ("24 inch", 25.80, {200: 0.33, 250: 0.37, 300: 0.40, 350: 0.43}),
    ("30 inch", 32.00, {150: 0.34, 200: 0.38, 250: 0.42, 300: 0.45, 350: 0.49}),
]

# Friction data sets of each material: absolute roughness (model 0) in inches and the
# Hazen-Williams C (model 3).
#   roughness: Moody (1944) table of absolute roughness; commercial steel 0.00015 ft,
#   drawn tubing 0.000005 ft, cast iron 0.00085 ft.
#   Hazen-Williams C: Cameron Hydraulic Data (steel 120, copper 140, plastic 150,
#   cement-lined iron 140, stainless steel 140).
FRICTION = {
    "Steel": (0.0018, 120),
    "Stainless Steel": (0.0018, 140),
    "Copper Tubing": (0.00006, 140),
    "PVC": (0.00006, 150),
    "Ductile Iron": (0.0102, 140),
}

# Physical properties of the pipe wall materials: Incropera & DeWitt, Fundamentals of
# Heat and Mass Transfer, Table A.1 (carbon steel, AISI 304, copper); ASTM D1784 and
# typical rigid-PVC values; ASM Handbook Vol. 1 (ductile iron); ASME B31.3 Table C-6 for
# the modulus of elasticity (psi) of the metals.
# Conductivity points: (temperature K, k W/m-K). Density kg/m3, cp J/kg-K at 300 K.
MATERIAL_PROPS = {
    "Steel": dict(rho=7854, cp=434, k=[(300, 60.5), (400, 56.7), (600, 48.0), (800, 39.2)],
                  E=29.5e6, nu=0.30, tmin=-20, tmax=800),
    "Stainless Steel": dict(rho=7900, cp=477, k=[(300, 14.9), (400, 16.6), (600, 19.8), (800, 22.6)],
                            E=28.3e6, nu=0.31, tmin=-325, tmax=1000),
    "Copper Tubing": dict(rho=8933, cp=385, k=[(300, 401.0), (400, 393.0), (600, 379.0)],
                          E=17.0e6, nu=0.33, tmin=-100, tmax=400),
    "PVC": dict(rho=1400, cp=1050, k=[(300, 0.19)], E=400000.0, nu=0.38, tmin=33, tmax=140),
    "Ductile Iron": dict(rho=7150, cp=506, k=[(300, 36.0)], E=24.0e6, nu=0.28, tmin=-20, tmax=400),
}


def material_block(name):
    """The physical-property block of a material line, in English reference units."""
    p = MATERIAL_PROPS[name]
    rho = p["rho"] * KG_M3_TO_LBM_FT3
    cp = p["cp"] / 1000.0 * KJ_KGK_TO_BTU
    kpts = [(k_to_f(t), k * W_PER_MK_TO_BTU) for t, k in p["k"]]
    if len(kpts) == 1:
        kcoef = [float(num(kpts[0][1]))]
    else:
        kcoef = polyfit([t for t, _ in kpts], [k for _, k in kpts], min(2, len(kpts) - 1))
        check_fit(name + " conductivity", kcoef, [t for t, _ in kpts], [k for _, k in kpts], 0.02)
    f = [1, "deg. F", p["tmax"], p["tmin"], 5]
    f += [0, "lbm/ft3", 1, 1, rho]
    f += [1, "Btu/hr-ft-R", 1, len(kcoef)] + kcoef
    f += [2, "Btu/lbm-R", 1, 1, cp]
    f += [3, "psia", 1, 1, p["E"]]
    f += [4, "None", 1, 1, p["nu"]]
    f += [0]                          # no table
    return f


def material_line(name):
    rough, hw = FRICTION[name]
    f = [0, name, "", "", "", "", "", "", 10]
    f += ["Standard", 2, "Standard", 0, rough, "inches", "Hazen-Williams", 3, hw, "None"]
    f += [1, "", 0]                   # insulation block: marker, no default, no sets
    f += material_block(name)
    return join(f)


def type_line(material, size, type_name, od, wall):
    inner = od - 2.0 * wall
    if not (0 < wall < od / 2):
        sys.exit("bad wall thickness for %s %s %s" % (material, size, type_name))
    inner = round(inner, 4)
    return join([0, material, size, type_name, inner, "inches", wall, "inches", 10, "", 0, 1, "", 0])


def pipe_material_lines():
    lines = []
    od = dict(NPS_OD)

    lines.append(material_line("Steel"))
    for size, _ in NPS_OD:
        walls = STEEL_WALLS[size]
        for sched in STEEL_SCHEDULES:
            if sched in walls:
                lines.append(type_line("Steel", size, sched, od[size], walls[sched]))

    lines.append(material_line("Stainless Steel"))
    for size, _ in NPS_OD:
        walls = STAINLESS_WALLS[size]
        for sched in STAINLESS_SCHEDULES:
            if sched in walls:
                lines.append(type_line("Stainless Steel", size, sched, od[size], walls[sched]))

    lines.append(material_line("Copper Tubing"))
    for size, o, walls in COPPER:
        for key, type_name in COPPER_TYPES:
            if key in walls:
                lines.append(type_line("Copper Tubing", size, type_name, o, walls[key]))

    lines.append(material_line("PVC"))
    for size, _ in NPS_OD:
        if size in PVC_WALLS:
            w40, w80 = PVC_WALLS[size]
            lines.append(type_line("PVC", size, "schedule 40", od[size], w40))
            lines.append(type_line("PVC", size, "schedule 80", od[size], w80))

    lines.append(material_line("Ductile Iron"))
    for size, o, classes in DUCTILE:
        for pc in sorted(classes):
            lines.append(type_line("Ductile Iron", size, "Pressure Class %d" % pc, o, classes[pc]))
    return lines


# =======================================================================================
# Insulation
# =======================================================================================

# Maximum apparent thermal conductivity against mean temperature, Btu-in/hr-ft2-F:
#   calcium silicate: ASTM C533 Type I (pipe insulation, to 1200 F);
#   mineral wool: ASTM C547 Type II (mineral fibre pipe insulation, to 1200 F);
#   fibreglass: ASTM C547 Type I (mineral fibre pipe insulation, to 850 F).
# Densities: typical of the product classes (ASTM C533 maximum 15 lb/ft3 for Type I).
INSULATIONS = [
    ("Calcium Silicate", 14.5, 0.20, 100, 1200,
     [(100, 0.41), (200, 0.44), (300, 0.47), (400, 0.51), (500, 0.55), (600, 0.59), (700, 0.64)]),
    ("Mineral Wool", 8.0, 0.20, 100, 1200,
     [(100, 0.25), (200, 0.31), (300, 0.38), (400, 0.46), (500, 0.55), (600, 0.65), (700, 0.75)]),
    ("Fibreglass", 3.5, 0.20, 100, 850,
     [(100, 0.25), (200, 0.31), (300, 0.38), (400, 0.46), (500, 0.55)]),
]


def insulation_lines():
    lines = []
    for name, rho, cp, tmin, tmax, pts in INSULATIONS:
        ts = [t for t, _ in pts]
        ks = [k / 12.0 for _, k in pts]           # Btu-in/hr-ft2-F to Btu/hr-ft-R
        coef = polyfit(ts, ks, 2)
        check_fit(name, coef, ts, ks, 0.02)
        f = [name, 1, "deg. F", tmax, tmin, 3]
        f += [0, "lbm/ft3", 1, 1, rho]
        f += [1, "Btu/hr-ft-R", 1, 3] + coef
        f += [2, "Btu/lbm-R", 1, 1, cp]
        f += [0]
        lines.append(join(f))
    return lines


# =======================================================================================
# Library fluids (curve-fitted, fluid type 1)
# =======================================================================================

def fluid_line(name, temp_units, tmax, tmin, props, table):
    """props: five (fit type, units, constants) for density, viscosity, vapor pressure,
    specific heat and thermal conductivity. table: (x units, y units[5], points) or None."""
    f = [name, 1, name, 0, temp_units, tmax, tmin]
    f += [0, 0, 0, "None", 0, "None", 0]        # molecular weight .. acentric factor
    f += [3, 1]                                 # state model, enthalpy model
    for fit, units, consts in props:
        f += [fit, units]
        if fit == 0:
            f += [len(consts)] + list(consts)
    f += [0, "None", "None", 0, 0]              # enthalpy by pressure: none
    f += ["", -99999, 0, "None"]                # file name, no reference state
    if table is None:
        f += [0]
    else:
        xu, yus, pts = table
        f += [1, "None", len(yus), len(pts), xu] + list(yus)
        for p in pts:
            f += list(p)
    for _ in range(3):                          # bulk modulus, rigidity, yield stress
        f += [0, "None", 5, 0, 0, 0, 0, 0]
    f += [-3, "None", "None", 0, 0]             # no density table by pressure
    f += [5]                                    # record version
    f += [0]                                    # no solids
    f += [0]                                    # no scale-up data
    return join(f)


# Ethylene glycol, 50 % by volume in water.
#   density, lbm/ft3: ASHRAE Handbook - Fundamentals, ch. 31, density of aqueous
#   ethylene glycol solutions (inch-pound table), 50 % column.
EG_DENSITY = [(-30, 68.12), (-20, 68.05), (-10, 67.98), (0, 67.90), (10, 67.80), (20, 67.70),
              (30, 67.59), (40, 67.47), (50, 67.34), (60, 67.20), (70, 67.05), (80, 66.90),
              (90, 66.73), (100, 66.55), (110, 66.37), (120, 66.17), (130, 65.97), (140, 65.75),
              (150, 65.53), (160, 65.30), (170, 65.05), (180, 64.80), (190, 64.54), (200, 64.27),
              (210, 63.99), (220, 63.70), (230, 63.40), (240, 63.10), (250, 62.78)]
#   viscosity, centipoise: Melinder, A., Properties of Secondary Working Fluids for Indirect
#   Systems, International Institute of Refrigeration, 2010, aqueous ethylene glycol, as
#   published with the CoolProp library (incompressible mixture "MEG").
#   - 0 to 104 F: the tabulated values of that work (CoolProp source data
#     dev/incompressible_liquids/CPIncomp/data/SecCool/xMass/"Melinder, Ethylene glycol_Mu.txt",
#     1e-5 Pa-s by deg. C and mass per cent), at 51 and 56 % by mass below; a 50 % by volume
#     solution is 52.7 % by mass. Values between rows and columns are interpolated linearly in
#     ln(mu).
#   - above 104 F, where the table ends: the correlation of the same work in CoolProp
#     (dev/incompressible_liquids/json/MEG.json), ln(mu / Pa-s) = sum over i, j of
#     C[i][j] (T - Tbase)^i (x - xbase)^j, T in K, x the mass fraction, valid to 373.15 K. It
#     lies 3 % below the tabulated values at 104 F.
EG_MASS_PERCENT = 52.7
EG_MU_TABLE_PERCENT = (51.0, 56.0)
EG_MU_TABLE = {   # deg. C: (51 %, 56 %), 1e-5 Pa-s
    -18: (2046.246687, 2546.577033), -17: (1933.362955, 2399.721296),
    -13: (1553.532615, 1909.220726), -12: (1473.829341, 1807.062144),
    -7: (1145.827194, 1389.790029), -6: (1092.021785, 1321.85939),
    -2: (907.3974446, 1089.985743), -1: (867.855129, 1040.580768),
    4: (701.5065329, 833.7961666), 5: (673.5751562, 799.2472144),
    10: (554.7675739, 652.8529233),
    15: (463.4843365, 540.969627), 16: (447.8338898, 521.834003),
    21: (379.9950937, 439.0113193), 22: (368.2398101, 424.6744553),
    26: (326.188345, 373.398107), 27: (315.7840278, 361.9286363),
    32: (275.2880026, 311.2725664), 33: (267.9614258, 302.3150355),
    37: (241.3632476, 269.7376315), 38: (235.3229646, 262.3232615),
    40: (223.8891392, 248.2673933),
}
EG_MU_TBASE, EG_MU_XBASE = 304.878, 0.308462
EG_MU_COEFFS = [
    [-6.437255, 2.471, 0.03328, 1.659, 3.089, -18.65],
    [-0.0255, -0.01171, 0.01086, 0.003157, 0.01831, 0.0],
    [1.782e-4, 1.052e-4, 1.051e-4, 4.063e-4, 0.0, 0.0],
    [-7.669e-7, -1.634e-6, -6.475e-6, 0.0, 0.0, 0.0],
]
EG_TABLE_F = list(range(0, 101, 10)) + [104, 120, 140, 160, 180, 200]   # table temperatures, deg. F


def ethylene_glycol_viscosity_cp(t_f):
    t_c = (t_f - 32.0) / 1.8
    if t_f <= 104:
        lo_x, hi_x = EG_MU_TABLE_PERCENT
        fx = (EG_MASS_PERCENT - lo_x) / (hi_x - lo_x)

        def ln_mu_row(c):
            a, b = EG_MU_TABLE[c]
            return math.log(a) + fx * (math.log(b) - math.log(a))
        lo = math.floor(t_c + 1e-9)
        ft = t_c - lo
        ln_mu = ln_mu_row(lo) if ft < 1e-9 else ln_mu_row(lo) + ft * (ln_mu_row(lo + 1) - ln_mu_row(lo))
        return math.exp(ln_mu) / 100.0
    dt = t_c + 273.15 - EG_MU_TBASE
    dx = EG_MASS_PERCENT / 100.0 - EG_MU_XBASE
    ln_mu = sum(c * dt ** i * dx ** j for i, row in enumerate(EG_MU_COEFFS) for j, c in enumerate(row))
    return 1000.0 * math.exp(ln_mu)


#   specific heat, kJ/kg-K, and conductivity, W/m-K, against deg. C (ASHRAE Handbook -
#   Fundamentals, ch. 31, 50 % by volume).
EG_CP_C = [(0, 3.28), (20, 3.35), (40, 3.43), (60, 3.51), (80, 3.59), (100, 3.67)]
EG_K_C = [(0, 0.373), (20, 0.389), (40, 0.402), (60, 0.411), (80, 0.417), (100, 0.420)]
#   vapor pressure: Raoult's law on the water of the solution; water mole fraction of a
#   50 % by volume (52.7 % by mass) solution 0.756; saturation pressure of water from
#   IAPWS-IF97 (region 4), over ice below 32 F (IAPWS 2011 sublimation equation).
EG_WATER_MOLE_FRACTION = 0.756
PSI_PER_MPA = 145.0377377


def water_saturation_psia(t_f):
    t = (t_f - 32.0) / 1.8 + 273.15
    if t < 273.15:
        theta = t / 273.16
        a = [-0.212144006e2, 0.273203819e2, -0.610598130e1]
        b = [0.333333333e-2, 0.120666667e1, 0.170333333e1]
        return 611.657e-6 * math.exp(sum(ai * theta ** bi for ai, bi in zip(a, b)) / theta) * PSI_PER_MPA
    n = [0.11670521452767e4, -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
         -0.32325550322333e7, 0.14915108613530e2, -0.48232657361591e4, 0.40511340542057e6,
         -0.23855557567849, 0.65017534844798e3]
    th = t + n[8] / (t - n[9])
    aa = th * th + n[0] * th + n[1]
    bb = n[2] * th * th + n[3] * th + n[4]
    cc = n[5] * th * th + n[6] * th + n[7]
    return (2.0 * cc / (-bb + math.sqrt(bb * bb - 4.0 * aa * cc))) ** 4 * PSI_PER_MPA


def ethylene_glycol_line():
    ts = [t for t, _ in EG_DENSITY]
    rho = polyfit(ts, [d for _, d in EG_DENSITY], 2)
    check_fit("glycol density", rho, ts, [d for _, d in EG_DENSITY], 0.002)
    cp_pts = [(t * 1.8 + 32, c * KJ_KGK_TO_BTU) for t, c in EG_CP_C]
    cp = polyfit([t for t, _ in cp_pts], [c for _, c in cp_pts], 1)
    check_fit("glycol specific heat", cp, [t for t, _ in cp_pts], [c for _, c in cp_pts], 0.01)
    k_pts = [(t * 1.8 + 32, k * W_PER_MK_TO_BTU) for t, k in EG_K_C]
    kc = polyfit([t for t, _ in k_pts], [k for _, k in k_pts], 2)
    check_fit("glycol conductivity", kc, [t for t, _ in k_pts], [k for _, k in k_pts], 0.01)
    points = []
    for t in EG_TABLE_F:
        points.append((t, float(num(polyval(rho, t))), float(num(ethylene_glycol_viscosity_cp(t))),
                       float(num(EG_WATER_MOLE_FRACTION * water_saturation_psia(t))),
                       float(num(polyval(cp, t))), float(num(polyval(kc, t)))))
    props = [(0, "lbm/ft3", rho), (2, "centipoise", []), (2, "psia", []),
             (0, "Btu/lbm-R", cp), (0, "Btu/hr-ft-R", kc)]
    table = ("deg. F", ["lbm/ft3", "centipoise", "psia", "Btu/lbm-R", "Btu/hr-ft-R"], points)
    return fluid_line("Ethylene Glycol 50% (by volume)", "deg. F", 200, 0, props, table)


# Engine oil (unused), saturated liquid: Incropera & DeWitt, Fundamentals of Heat and
# Mass Transfer, Table A.5. (T K, density kg/m3, cp kJ/kg-K, viscosity Pa-s, k W/m-K)
ENGINE_OIL = [
    (273, 899.1, 1.796, 3.85, 0.147), (280, 895.3, 1.827, 2.17, 0.144),
    (290, 890.0, 1.868, 0.999, 0.145), (300, 884.1, 1.909, 0.486, 0.145),
    (310, 877.9, 1.951, 0.253, 0.145), (320, 871.8, 1.993, 0.141, 0.143),
    (330, 865.8, 2.035, 0.0836, 0.141), (340, 859.9, 2.076, 0.0531, 0.139),
    (350, 853.9, 2.118, 0.0356, 0.138), (360, 847.8, 2.161, 0.0252, 0.138),
    (370, 841.8, 2.206, 0.0186, 0.137), (380, 836.0, 2.250, 0.0141, 0.136),
    (390, 830.6, 2.294, 0.0110, 0.135), (400, 825.1, 2.337, 0.00874, 0.134),
]


def engine_oil_line():
    ts = [r[0] for r in ENGINE_OIL]
    rho = polyfit(ts, [r[1] for r in ENGINE_OIL], 1)
    check_fit("oil density", rho, ts, [r[1] for r in ENGINE_OIL], 0.002)
    cp = polyfit(ts, [r[2] for r in ENGINE_OIL], 2)
    check_fit("oil specific heat", cp, ts, [r[2] for r in ENGINE_OIL], 0.005)
    kc = polyfit(ts, [r[4] for r in ENGINE_OIL], 1)
    check_fit("oil conductivity", kc, ts, [r[4] for r in ENGINE_OIL], 0.02)
    points = [(t, d, mu * 1000.0, 0, c, k) for t, d, c, mu, k in ENGINE_OIL]
    props = [(0, "kg/m3", rho), (2, "centipoise", []), (0, "kPa", [0]),
             (0, "kJ/kg-K", cp), (0, "W/m-K", kc)]
    table = ("deg. K", ["kg/m3", "centipoise", "kPa", "kJ/kg-K", "W/m-K"], points)
    return fluid_line("Engine Oil (unused)", "deg. K", 400, 273, props, table)


# Water at 1 atm (14.69595 psia), 32 to 212 deg. F: IAPWS-IF97 and the IAPWS viscosity and
# conductivity formulations, as computed by this program (the table is printed by the test
# WaterLibraryFluid.FitsFollowTheWaterEquations with RUREVUV_PRINT_WATER_TABLE set). At
# 212 deg. F the liquid is saturated (it boils at 211.95 deg. F at 1 atm). Columns: deg. F,
# density lbm/ft3, viscosity centipoise, vapor pressure psia, specific heat Btu/lbm-R,
# conductivity Btu/hr-ft-R.
WATER_1ATM = [
    (32, 62.41825, 1.791525, 0.08864884, 1.007793, 0.324953),
    (42, 62.42519, 1.491899, 0.1315458, 1.004033, 0.3315441),
    (52, 62.40271, 1.265149, 0.1918382, 1.001674, 0.3376763),
    (62, 62.35516, 1.089087, 0.2752383, 1.00016, 0.3433909),
    (72, 62.28577, 0.9494015, 0.3888866, 0.9991783, 0.34872),
    (82, 62.19701, 0.8365317, 0.5415853, 0.9985535, 0.3536887),
    (92, 62.09082, 0.7438939, 0.7440523, 0.9981905, 0.3583178),
    (102, 61.96875, 0.6668347, 1.009174, 0.9980378, 0.3626243),
    (112, 61.83206, 0.6019842, 1.352278, 0.9980688, 0.3666226),
    (122, 61.68179, 0.546852, 1.791399, 0.9982691, 0.3703256),
    (132, 61.51884, 0.4995632, 2.347542, 0.9986317, 0.3737441),
    (142, 61.34393, 0.4586812, 3.044956, 0.9991524, 0.3768882),
    (152, 61.15771, 0.4230896, 3.911368, 0.999829, 0.3797665),
    (162, 60.96071, 0.3919085, 4.978255, 1.00066, 0.3823872),
    (172, 60.7534, 0.3644359, 6.281031, 1.001645, 0.3847576),
    (182, 60.53617, 0.3401053, 7.859307, 1.002783, 0.3868845),
    (192, 60.30936, 0.3184555, 9.757022, 1.004075, 0.3887739),
    (202, 60.07327, 0.2991069, 12.02267, 1.005523, 0.3904317),
    (212, 59.82926, 0.281821, 14.70943, 1.00712, 0.391857),
]


def water_line():
    ts = [r[0] for r in WATER_1ATM]
    rho = polyfit(ts, [r[1] for r in WATER_1ATM], 4)
    check_fit("water density", rho, ts, [r[1] for r in WATER_1ATM], 0.0001)
    cp = polyfit(ts, [r[4] for r in WATER_1ATM], 4)
    check_fit("water specific heat", cp, ts, [r[4] for r in WATER_1ATM], 0.0005)
    kc = polyfit(ts, [r[5] for r in WATER_1ATM], 3)
    check_fit("water conductivity", kc, ts, [r[5] for r in WATER_1ATM], 0.0005)
    props = [(0, "lbm/ft3", rho), (2, "centipoise", []), (2, "psia", []),
             (0, "Btu/lbm-R", cp), (0, "Btu/hr-ft-R", kc)]
    table = ("deg. F", ["lbm/ft3", "centipoise", "psia", "Btu/lbm-R", "Btu/hr-ft-R"], list(WATER_1ATM))
    return fluid_line("Water at 1 atm", "deg. F", 212, 32, props, table)


# =======================================================================================
# Solids
# =======================================================================================

# Quartz sand: particle density 2650 kg/m3 (the value used throughout slurry practice,
# e.g. Wilson, Addie, Sellgren & Clift, Slurry Transport Using Centrifugal Pumps);
# specific heat 745 J/kg-K and conductivity 6.21 W/m-K of crystalline quartz at 300 K
# (Incropera & DeWitt Table A.2). Particle sizes: the fine, medium and coarse sand bands
# of the Unified Soil Classification (ASTM D2487): 0.075-0.425, 0.425-2.0, 2.0-4.75 mm;
# d50 near the geometric middle of each band and d85 near its upper end.
SANDS = [("Sand (Fine)", 0.18, 0.30), ("Sand (Medium)", 0.9, 1.6), ("Sand (Coarse)", 3.0, 4.2)]


def solids_lines():
    rho = 2650 * KG_M3_TO_LBM_FT3
    cp = 0.745 * KJ_KGK_TO_BTU
    k = 6.21 * W_PER_MK_TO_BTU
    lines = []
    for name, d50, d85 in SANDS:
        f = [name, 2, 1, "deg. F"]
        f += [1, "lbm/ft3", 1, rho]
        f += [1, "Btu/lbm-R", 1, cp]
        f += [1, "Btu/hr-ft-R", 1, k]
        f += ["mm", d50, d85, 1, -1, -1, -1, 0, 0, -1]
        lines.append(join(f))
    return lines


# =======================================================================================
# Fittings and losses library
# =======================================================================================

C_ELBOW, C_VALVE, C_CHECK, C_ORIFICE, C_ENTRANCE, C_OTHER = 1, 2, 3, 4, 5, 6
SRC_CRANE, SRC_OTHER = 1, 4
G_NONE, G_ANGLE, G_OPEN, G_AREA, G_LD, G_RD, G_TYPE = 0, 1, 2, 3, 4, 5, 6

CRANE_REF = "Crane TP-410 (2009) A-27 to A-30"

# (category, type, subtype, geometry, geometry value, model, value, name)
# Model -3: K = value x fT; -6: smooth bend; 1: constant K. Values: Crane TP-410.
CRANE_ITEMS = [
    # elbows and bends
    (C_ELBOW, "Standard Elbow", "Threaded", G_ANGLE, 90, -3, 30, "Standard elbow 90 deg"),
    (C_ELBOW, "Standard Elbow", "Threaded", G_ANGLE, 45, -3, 16, "Standard elbow 45 deg"),
    (C_ELBOW, "Close Return Bend", "None", G_ANGLE, 180, -3, 50, "Close return bend"),
] + [
    (C_ELBOW, "Smooth Bend", "r/D=%s" % num(rd), G_ANGLE, 90, -6, mult, "Bend r/D %s" % num(rd))
    for rd, mult in [(1, 20), (1.5, 14), (2, 12), (3, 12), (4, 14), (6, 17), (8, 24),
                     (10, 30), (12, 34), (14, 38), (16, 42), (20, 50)]
] + [
    (C_ELBOW, "Mitre Bend", "None", G_ANGLE, ang, -3, mult, "Mitre bend %d deg" % ang)
    for ang, mult in [(15, 4), (30, 8), (45, 15), (60, 25), (75, 40), (90, 60)]
] + [
    # valves
    (C_VALVE, "Gate", "Wedge Disc", G_OPEN, 100, -3, 8, "Gate valve"),
    (C_VALVE, "Globe", "Conventional", G_OPEN, 100, -3, 340, "Globe valve"),
    (C_VALVE, "Globe", "Y-Pattern", G_OPEN, 100, -3, 55, "Y-pattern globe valve"),
    (C_VALVE, "Angle", "Conventional", G_OPEN, 100, -3, 150, "Angle valve"),
    (C_VALVE, "Ball", "Full Port", G_OPEN, 100, -3, 3, "Ball valve"),
    (C_VALVE, "Plug", "Straight Way", G_OPEN, 100, -3, 18, "Plug valve, straight way"),
    (C_VALVE, "Plug", "3-Way Straight Through", G_OPEN, 100, -3, 30, "Plug valve, 3-way run"),
    (C_VALVE, "Plug", "3-Way Branch", G_OPEN, 100, -3, 90, "Plug valve, 3-way branch"),
    (C_VALVE, "Butterfly", "2 to 8 inch", G_OPEN, 100, -3, 45, "Butterfly valve 2-8 in"),
    (C_VALVE, "Butterfly", "10 to 14 inch", G_OPEN, 100, -3, 35, "Butterfly valve 10-14 in"),
    (C_VALVE, "Butterfly", "16 to 24 inch", G_OPEN, 100, -3, 25, "Butterfly valve 16-24 in"),
    # check valves
    (C_CHECK, "Swing Check", "Conventional", G_NONE, 0, -3, 100, "Swing check valve"),
    (C_CHECK, "Swing Check", "Clearway", G_NONE, 0, -3, 50, "Clearway swing check valve"),
    (C_CHECK, "Lift Check", "Conventional", G_NONE, 0, -3, 600, "Lift check valve"),
    (C_CHECK, "Lift Check", "Angle", G_NONE, 0, -3, 55, "Angle lift check valve"),
    (C_CHECK, "Tilting Disc", "5 deg, 2 to 8 inch", G_NONE, 0, -3, 40, "Tilting disc check 5 deg"),
    (C_CHECK, "Tilting Disc", "5 deg, 10 to 14 inch", G_NONE, 0, -3, 30, "Tilting disc check 5 deg"),
    (C_CHECK, "Tilting Disc", "5 deg, 16 to 48 inch", G_NONE, 0, -3, 20, "Tilting disc check 5 deg"),
    (C_CHECK, "Tilting Disc", "15 deg, 2 to 8 inch", G_NONE, 0, -3, 120, "Tilting disc check 15 deg"),
    (C_CHECK, "Tilting Disc", "15 deg, 10 to 14 inch", G_NONE, 0, -3, 90, "Tilting disc check 15 deg"),
    (C_CHECK, "Tilting Disc", "15 deg, 16 to 48 inch", G_NONE, 0, -3, 60, "Tilting disc check 15 deg"),
    (C_CHECK, "Stop Check", "Globe", G_NONE, 0, -3, 400, "Stop check valve, globe"),
    (C_CHECK, "Foot Valve with Strainer", "Poppet Disc", G_NONE, 0, -3, 420, "Foot valve, poppet disc"),
    (C_CHECK, "Foot Valve with Strainer", "Hinged Disc", G_NONE, 0, -3, 75, "Foot valve, hinged disc"),
    # entrances and exits (constant K)
    (C_ENTRANCE, "Entrance", "Inward Projecting", G_NONE, 0, 1, 0.78, "Inward projecting entrance"),
    (C_ENTRANCE, "Entrance", "Sharp Edged", G_NONE, 0, 1, 0.5, "Sharp edged entrance"),
    (C_ENTRANCE, "Entrance", "Rounded r/d=0.02", G_RD, 0.02, 1, 0.28, "Rounded entrance"),
    (C_ENTRANCE, "Entrance", "Rounded r/d=0.04", G_RD, 0.04, 1, 0.24, "Rounded entrance"),
    (C_ENTRANCE, "Entrance", "Rounded r/d=0.06", G_RD, 0.06, 1, 0.15, "Rounded entrance"),
    (C_ENTRANCE, "Entrance", "Rounded r/d=0.10", G_RD, 0.10, 1, 0.09, "Rounded entrance"),
    (C_ENTRANCE, "Entrance", "Rounded r/d=0.15", G_RD, 0.15, 1, 0.04, "Rounded entrance"),
    (C_ENTRANCE, "Exit", "Projecting, Sharp or Rounded", G_NONE, 0, 1, 1.0, "Pipe exit"),
    # tees
    (C_OTHER, "Standard Tee", "Flow Through Run", G_NONE, 0, -3, 20, "Tee, flow through run"),
    (C_OTHER, "Standard Tee", "Flow Through Branch", G_NONE, 0, -3, 60, "Tee, flow through branch"),
]

# 3-K method (Darby, Chem. Eng. 2001): K = K1/Re + Ki (1 + Kd / D^0.3), D in inches.
# The library stores the fully turbulent part as a K(d) table. Darby's table has no
# reduced-trim gate, butterfly or tilting-disc check valve: those rows (marked HOOPER_ROW,
# kept in place so that the item numbers after them stay as they are) carry the fully
# turbulent K of Hooper's 2-K constants, K = Kinf (1 + 1/D), with Kinf as given.
HOOPER_ROW = None
DARBY = [
    (C_ELBOW, "3-K Elbow 90 deg", "Standard r/D=1, Threaded", 0.14, 4.0),
    (C_ELBOW, "3-K Elbow 90 deg", "Standard r/D=1, Flanged/Welded", 0.091, 4.0),
    (C_ELBOW, "3-K Elbow 90 deg", "Long Radius r/D=1.5", 0.071, 4.2),
    (C_ELBOW, "3-K Elbow 45 deg", "Standard r/D=1", 0.071, 4.2),
    (C_ELBOW, "3-K Elbow 45 deg", "Long Radius r/D=1.5", 0.052, 4.0),
    (C_ELBOW, "3-K Return Bend 180 deg", "Standard, Threaded", 0.23, 4.0),
    (C_ELBOW, "3-K Return Bend 180 deg", "Standard, Flanged/Welded", 0.12, 4.0),
    (C_VALVE, "3-K Gate, Ball, Plug", "Full Line Size", 0.037, 3.9),
    (C_VALVE, "3-K Gate, Ball, Plug", "Reduced Trim beta=0.8", HOOPER_ROW, 0.25),
    (C_VALVE, "3-K Globe", "Standard", 1.7, 3.6),
    (C_VALVE, "3-K Globe", "Angle or Y-Type", 0.69, 4.0),
    (C_VALVE, "3-K Butterfly", "None", HOOPER_ROW, 0.25),
    (C_CHECK, "3-K Check", "Lift", 2.85, 3.8),
    (C_CHECK, "3-K Check", "Swing", 0.46, 4.0),
    (C_CHECK, "3-K Check", "Tilting Disc", HOOPER_ROW, 0.50),
    (C_OTHER, "3-K Tee", "Through Branch (as Elbow), Flanged/Welded", 0.28, 4.0),
    (C_OTHER, "3-K Tee", "Run Through, Flanged/Welded", 0.05, 4.0),
]

# 2-K method (Hooper, Chem. Eng. 1981): K = K1/Re + Kinf (1 + 1/D), D in inches; the
# fully turbulent part as a K(d) table.
HOOPER = [
    (C_ELBOW, "2-K Elbow 90 deg", "Standard r/D=1, Threaded", 0.40),
    (C_ELBOW, "2-K Elbow 90 deg", "Standard r/D=1, Flanged/Welded", 0.25),
    (C_ELBOW, "2-K Elbow 90 deg", "Long Radius r/D=1.5", 0.20),
    (C_ELBOW, "2-K Elbow 45 deg", "Standard r/D=1, Threaded", 0.20),
    (C_ELBOW, "2-K Elbow 45 deg", "Long Radius r/D=1.5", 0.15),
    (C_VALVE, "2-K Gate, Ball, Plug", "Full Line Size", 0.10),
    (C_VALVE, "2-K Globe", "Standard", 4.0),
    (C_VALVE, "2-K Butterfly", "None", 0.25),
    (C_CHECK, "2-K Check", "Lift", 10.0),
    (C_CHECK, "2-K Check", "Swing", 1.5),
    (C_OTHER, "2-K Tee", "Through Branch (as Elbow), Flanged/Welded", 0.80),
    (C_OTHER, "2-K Tee", "Run Through, Flanged/Welded", 0.05),
]

TABLE_DIAMETERS = [0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 10, 12, 16, 20, 24]


def enc(text):
    """Commas inside a text field are stored as the character with code 21."""
    return text.replace(",", "\x15")


def loss_item(ident, source, cat, typ, sub, geom, gval, name, ref, model, value=None, table=None):
    f = [1, ident, source, cat, enc(typ), enc(sub), geom, gval, enc(name), enc(ref), model]
    if model in (1, -3, -6):
        f.append(value)
    elif model in (-4, -5):
        pts = table
        f += [1, len(pts), "inches", "None"]
        for d, k in pts:
            f += [d, k]
    return join(f)


def addloss_lines():
    lines = []
    counters = {}
    ids = {}

    def next_id(cat):
        counters[cat] = counters.get(cat, 0) + 1
        return cat * 100000 + counters[cat]

    for cat, typ, sub, geom, gval, model, value, name in CRANE_ITEMS:
        ident = next_id(cat)
        ids[(typ, sub, gval)] = ident
        lines.append(loss_item(ident, SRC_CRANE, cat, typ, sub, geom, gval, name, CRANE_REF,
                               model, value))
    for cat, typ, sub, ki, kd in DARBY:
        if ki is HOOPER_ROW:
            pts = [(d, float(num(kd * (1 + 1 / d)))) for d in TABLE_DIAMETERS]
            ref = "Hooper 2-K method (Chem. Eng. 1981), turbulent limit"
        else:
            pts = [(d, float(num(ki * (1 + kd / d ** 0.3)))) for d in TABLE_DIAMETERS]
            ref = "Darby 3-K method (Chem. Eng. 2001), turbulent limit"
        lines.append(loss_item(next_id(cat), SRC_OTHER, cat, typ, sub, G_NONE, 0, typ + ", " + sub,
                               ref, -4, table=pts))
    for cat, typ, sub, kinf in HOOPER:
        pts = [(d, float(num(kinf * (1 + 1 / d)))) for d in TABLE_DIAMETERS]
        lines.append(loss_item(next_id(cat), SRC_OTHER, cat, typ, sub, G_NONE, 0, typ + ", " + sub,
                               "Hooper 2-K method (Chem. Eng. 1981), turbulent limit", -4, table=pts))
    return lines, ids


# =======================================================================================
# Library components: pumps, a valve and a control valve
# =======================================================================================

# Example pumps (illustrative, not a maker's product). With q = Q / Q_bep:
#   head       H = H0 (1 + 0.05 q - 0.25 q^2), so H(bep) = 0.8 H0;
#   efficiency E = E_bep (2 q - q^2) percent, largest at the best efficiency point;
#   NPSHR      N = N_bep (0.6 + 0.4 q^2).
# (name, Q_bep gal/min, H_bep feet, E_bep percent, N_bep feet, rpm, impeller inches)
PUMPS = [
    ("Example Pump 200 gpm 100 ft 1750 rpm", 200.0, 100.0, 75.0, 8.0, 1750, 10.0),
    ("Example Pump 500 gpm 150 ft 3550 rpm", 500.0, 150.0, 80.0, 18.0, 3550, 8.0),
    ("Example Pump 1500 gpm 60 ft 1180 rpm", 1500.0, 60.0, 84.0, 12.0, 1180, 14.0),
]


def pump_line(name, qb, hb, eb, nb, rpm, dia):
    h0 = hb / 0.8
    head = [h0, 0.05 * h0 / qb, -0.25 * h0 / qb ** 2]
    npsh = [0.6 * nb, 0, 0.4 * nb / qb ** 2]
    eff = [0, 2 * eb / qb, -eb / qb ** 2]
    cfg = ["Default", rpm, dia, "inches", 1.5 * qb,
           1, len(head)] + head + ["None",
           1, len(npsh)] + npsh + [2, -9999,
           1, len(eff)] + eff + [0, 0, "None", qb, "gal/min"]
    t = [0, "0", 0, "None", 0, 0, "feet", 0, "gal/min", 0, "Percent", 1, 1]
    t += cfg
    t += [1, 0, -1, 0]                       # speed, state, seal drag in use, no seal drags
    t += [0, "None", 0, 0, "None"]           # shaft size, impeller limits
    t += [""]                                # old control kind (always empty)
    t += [0, 0, "None", 0, 0, 1]             # no control
    t += [0, 0, 0, "None", 0, 0, 0, 0, "None"]   # viscosity correction .. base density
    t += [0, 0, "None", 0, "None"]           # NPSH reference elevation, nominal values
    t += [1]                                 # control pressure is static
    t += ["Percent", rpm]                    # thermal percentage units, rated speed
    t += [0, 0, 1, 0, "None", 0, 0, 1]       # slurry settings
    return join([name, VERSION_CODE, 3, 1, "None"]) + "," + join(t)


EMPTY_SET_2 = "None,2,0,None,None,None"


def valve_line(name, addloss_id):
    t = [0, 1, 0, "None", 0, "None", -1, 1, 5, 0, 0, 0, 0, 0]
    t += [0, 0, "None", 0, "None", 0, "None"]     # back conditions, restricted area
    t += [0, 0, 0, "None", 0, 0, addloss_id]      # K, base area, handbook source
    t += [EMPTY_SET_2]                            # no loss multipliers
    t += [0, 100, EMPTY_SET_2]                    # Cv type, opening, no opening table
    t += [0, 0, 0, "None"]                        # FD, FL, ID
    return join([name, VERSION_CODE, 2, 0]) + "," + join(t)


def control_valve_line():
    # Pressure reducing valve with an inherent equal-percentage characteristic
    # (ISA-75.11 / IEC 60534-2-4): Cv / Cv100 = R^(x/100 - 1), rangeability R = 50.
    cv100, r = 60.0, 50.0
    pts = [(0, 0)] + [(x, float(num(cv100 * r ** (x / 100.0 - 1)))) for x in range(10, 101, 10)]
    table = ["None", 2, len(pts), "Percent", "gpm/psid^0.5", "None"]
    for x, cv in pts:
        table += [x, cv, EMPTY_MARK]
    t = [0, 1, 1, 50, "psig", 0, 1, -2, 0, -2, 0] + table
    t += ["-1", "-1", 0, 0]                        # always control, default failure actions
    t += [0, 0, 0, 0, "None"]                      # Xt, FD, FL, ID
    name = "PRV 2 inch 50 psig Equal Percentage Cv 60"
    return join([name, VERSION_CODE, 2, 0]) + "," + join(t)


# =======================================================================================
# the file
# =======================================================================================

def section(heading, lines):
    return [heading, "Number= %d" % len(lines)] + lines + [""]


def build():
    add_lines, ids = addloss_lines()
    globe_id = ids[("Globe", "Conventional", 100)]
    out = [TITLE, ""]
    out += section("[Fluid List]", [ethylene_glycol_line(), engine_oil_line(), water_line()])
    out += section("[Pipe Material List]", pipe_material_lines())
    out += section("[INSULATION DATA]", insulation_lines())
    out += section("[SOLIDS DATA]", solids_lines())
    out += section("[ADDITIONAL LOSSES]", add_lines)
    out += section("[Valve List]", [valve_line("Globe Valve Full Open (handbook K)", globe_id)])
    out += section("[Control Valve List]", [control_valve_line()])
    out += section("[Pump List]", [pump_line(*p) for p in PUMPS])
    text = "\r\n".join(out)
    text.encode("ascii")
    return text



# =======================================================================================
# check of the written file, read back field by field as the program reads it
# =======================================================================================

def fail(msg):
    sys.exit("database check failed: " + msg)


def read_sections(text):
    if "\n" in text.replace("\r\n", "") or "\r" in text.replace("\r\n", ""):
        fail("a line does not end with CR LF")
    lines = text.split("\r\n")
    if lines[0] != TITLE:
        fail("title line")
    sections = {}
    i = 1
    while i < len(lines):
        line = lines[i].strip()
        if line.startswith("["):
            name, _, count = lines[i + 1].partition("=")
            if name.strip() != "Number":
                fail("count line of " + line)
            n = int(count)
            items = lines[i + 2:i + 2 + n]
            if len(items) != n or any(not x.strip() for x in items):
                fail("items of " + line)
            if i + 2 + n < len(lines) and lines[i + 2 + n].strip():
                fail("section %s does not end with an empty line" % line)
            sections[line] = items
            i += 2 + n
        elif line:
            fail("line outside any section: " + line[:40])
        else:
            i += 1
    return sections


def poly_at(f, pos, t):
    """Reads one property of a physical-property block at pos; returns value at t, next pos."""
    n = int(f[pos + 3])
    consts = [float(x) for x in f[pos + 4:pos + 4 + n]]
    return polyval(consts, t), pos + 4 + n


def check_materials(items):
    ods = {}
    for size, o in NPS_OD:
        for m in ("Steel", "Stainless Steel", "PVC"):
            ods[(m, size)] = o
    for size, o, _ in COPPER:
        ods[("Copper Tubing", size)] = o
    for size, o, _ in DUCTILE:
        ods[("Ductile Iron", size)] = o
    seen = set()
    for line in items:
        f = line.split(",")
        if f[0] != "0":
            fail("geometry of " + line[:40])
        if not f[2] and not f[3]:
            if int(f[10]) != 2 or f[12] != "0" or f[16] != "3":
                fail("friction sets of " + f[1])
            rough, hw = float(f[13]), float(f[17])
            if not (0 < rough <= 0.05 and f[14] == "inches"):
                fail("roughness of " + f[1])
            if not 80 <= hw <= 160:
                fail("Hazen-Williams C of " + f[1])
            pos = 22
            tmax, tmin = float(f[pos + 2]), float(f[pos + 3])
            pos += 5
            rho, pos = poly_at(f, pos, 70)
            if not 50 < rho < 600:
                fail("density of " + f[1])
            for t in (tmin, 70, tmax):
                k, _ = poly_at(f, pos, t)
                if not 0.05 < k < 250:
                    fail("conductivity of %s at %s F: %s" % (f[1], t, k))
        elif f[2] and f[3]:
            key = (f[1], f[2], f[3])
            if key in seen:
                fail("duplicate type " + str(key))
            seen.add(key)
            inner, wall = float(f[4]), float(f[6])
            od = ods[(f[1], f[2])]
            if f[5] != "inches" or f[7] != "inches":
                fail("units of " + str(key))
            if not (inner > 0 and wall > 0 and abs(inner + 2 * wall - od) < 1e-6):
                fail("ID %s + 2 x wall %s differs from OD %s for %s" % (inner, wall, od, key))
        else:
            fail("unexpected size line " + line[:40])


def check_insulation(items):
    for line in items:
        f = line.split(",")
        tmax, tmin = float(f[3]), float(f[4])
        pos = 6
        _, pos = poly_at(f, pos, 70)
        for t in (tmin, (tmin + tmax) / 2, tmax):
            k, _ = poly_at(f, pos, t)
            if not 0.01 < k < 0.15:
                fail("conductivity of %s at %s F: %s" % (f[0], t, k))


def check_losses(items):
    ids = set()
    for line in items:
        f = line.split(",")
        ident, cat, model = int(f[1]), int(f[3]), int(f[10])
        if ident in ids or ident // 100000 != cat or not 1 <= cat <= 7:
            fail("identifier %d" % ident)
        ids.add(ident)
        if model in (1, -3, -6):
            if len(f) != 12 or not 0 < float(f[11]) <= 1000:
                fail("loss value of %d" % ident)
        elif model == -4:
            npts = int(f[12])
            vals = f[15:]
            if int(f[11]) != 1 or len(vals) != 2 * npts or any(float(v) <= 0 for v in vals):
                fail("K(d) table of %d" % ident)
        else:
            fail("loss model of %d" % ident)


def verify(text):
    text.encode("ascii")
    sec = read_sections(text)
    for heading in ("[Fluid List]", "[Pipe Material List]", "[INSULATION DATA]", "[SOLIDS DATA]",
                    "[ADDITIONAL LOSSES]", "[Valve List]", "[Control Valve List]", "[Pump List]"):
        if heading not in sec:
            fail("missing " + heading)
    names = {
        "[Fluid List]": ["Ethylene Glycol 50% (by volume)", "Engine Oil (unused)", "Water at 1 atm"],
        "[INSULATION DATA]": [x[0] for x in INSULATIONS],
        "[SOLIDS DATA]": [x[0] for x in SANDS],
        "[Pump List]": [x[0] for x in PUMPS],
    }
    for heading, expected in names.items():
        if [x.split(",")[0] for x in sec[heading]] != expected:
            fail("item names of " + heading)
    check_materials(sec["[Pipe Material List]"])
    check_insulation(sec["[INSULATION DATA]"])
    check_losses(sec["[ADDITIONAL LOSSES]"])


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    path = os.path.join(root, "data", OUT_NAME)
    text = build()
    verify(text)
    with open(path, "w", newline="") as fh:
        fh.write(text)
    print("wrote", path)


if __name__ == "__main__":
    main()
