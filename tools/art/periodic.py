"""Element symbols and where each element sits in the periodic table's usual 18-column layout."""

SYMBOLS = (
    "H He "
    "Li Be B C N O F Ne "
    "Na Mg Al Si P S Cl Ar "
    "K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr "
    "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe "
    "Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn "
    "Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf Db Sg Bh Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og"
).split()

ELEMENTS = len(SYMBOLS)
_PERIOD_STARTS = (1, 3, 11, 19, 37, 55, 87, 119)
_F_BLOCKS = {6: 57, 7: 89}     # first lanthanide and actinide; 15 each, drawn in rows 8 and 9


def symbol(number: int) -> str:
    return SYMBOLS[number - 1]


def period(number: int) -> int:
    return next(p for p in range(1, 8) if number < _PERIOD_STARTS[p])


def table_cell(number: int) -> tuple[int, int]:
    """(row, column), both from 1; rows 8 and 9 hold the lanthanides and actinides."""
    p = period(number)
    offset = number - _PERIOD_STARTS[p - 1]
    size = _PERIOD_STARTS[p] - _PERIOD_STARTS[p - 1]
    if p in _F_BLOCKS:
        first = _F_BLOCKS[p]
        if first <= number < first + 15:
            return p + 2, 3 + number - first
        if number >= first + 15:
            return p, 4 + number - first - 15
        return p, 1 + offset
    if offset < 2 and size > 2 or p == 1 and offset == 0:
        return p, 1 + offset
    return p, 18 - (size - 1 - offset)
