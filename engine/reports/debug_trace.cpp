// The debug trace's lines of one hour: the zones' balance terms (level 5), or the weather, every
// surface's temperatures and solar and every zone's load by component (above 5).
#include "reports/hourly_lines.h"

#include "blocks/run_state.h"
#include "io/fortran_line.h"

namespace tarv {

void writeBalanceTrace(const RunState& run)
{
    const LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const WXHOUR& wx = run.wxhour;
    const int month = s.MONTH >= 1 && s.MONTH <= 12 ? s.MONTH : 1;
    const bool summerArea = run.wxstat.TAVG[month] >= 65.0f;
    Channel& out = run.files.debugTrace();
    FortranLine line;
    for (int z = 1; z <= b.NZONE; ++z) {
        const ZoneHour& zh = s.ZHOUR[z];
        line.clear().a(" TM").i(3, s.IHR).f(5, 0, wx.DB).a("DB").f(5, 0, s.TMASS[z]).a("Mass").f(6, 0, s.VENCFM[z])
            .a("CFMV  Told-Tbal-TI").f(5, 0, zh.Told).separatedF(5, 0, zh.Tbal).separatedF(5, 0, s.TZONE[z]).a("DP")
            .f(5, 0, s.DPZONE[z]).a("ZAREA").f(5, 0, b.ZAREA[z]).a(" surfin").f(6, 0, s.ZAMASS[z]).a(" xsurf")
            .f(6, 0, summerArea ? s.ZASUMR[z] : s.ZAWINT[z]).a(" tawi-uag-airr").f(8, 0, s.ZATSO[z])
            .separatedF(8, 0, s.ZUAGL[z]).separatedF(8, 0, s.ZCAP[z]).a(" ConvPeopLts").f(8, 0, zh.Qconv);
        out.writeLine(line);
        out.writeLine(line.clear().x(1).f(5, 1, s.WZONE[z]).a("#Tot").f(5, 1, zh.Mi).a("#inf").f(5, 1, zh.Mp)
                          .a("#peop").f(5, 1, zh.Ms).a("#supp").f(6, 1, zh.Ma).a("#air").f(6, 0, s.ZVOL[z])
                          .a("Rvol").f(5, 1, wx.SPV).a("SPV").f(7, 4, zh.w).a("WW"));
        line.clear().x(1);
        for (float value : {s.RHOW, zh.cz, zh.F, zh.evapDewPoint, s.TEVAP, zh.Wz, zh.Vz})
            line.separatedF(9, 3, value);
        out.writeLine(line);
    }
}

void writeHourTrace(const RunState& run)
{
    const LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const WXHOUR& wx = run.wxhour;
    Channel& out = run.files.debugTrace();
    FortranLine line;
    out.writeLine(line.a(" Date=").i(3, s.MONTH).i(3, s.IDM).i(3, s.IHR).a(" DN").f(5, 0, wx.DN).a(" DFH")
                      .f(5, 0, wx.DFH).a(" DH").f(5, 0, wx.DH).a(" DB").f(5, 1, wx.DB).a(" DP").f(5, 1, wx.DP)
                      .a(" RH").f(5, 1, wx.RH).a(" WV").f(5, 1, wx.WV).a(" PB").f(5, 2, wx.PB).a(" CC")
                      .f(4, 1, wx.CC));
    for (int z = 1; z <= b.NZONE; ++z) {
        for (int n = b.firstSurface(z); n <= b.ZLAST[z]; ++n) {
            const SurfaceHour& sh = s.SHOUR[n];
            if (sh.processed == 0)
                continue;
            out.writeLine("   TIM   ZN      DB   TEave      AW     TSI      AG     TGI     SOL      GT");
            line.clear().x(1).i(5, s.IHR).i(5, z);
            for (float value : {wx.DB, s.TSAAVG[n], b.SAREA[n], sh.Tsi, b.SGAREA[n], sh.Tgi, sh.It, b.SEXPO[n]})
                line.separatedF(8, 1, value);
            out.writeLine(line);
        }
    }
    for (int z = 1; z <= b.NZONE; ++z) {
        const ZoneHour& zh = s.ZHOUR[z];
        line.clear().a(" Mon/Day=").i(4, s.MONTH).i(4, s.IDM).i(4, s.IHR).a(" I/O Temps=").f(5, 0, s.TZONE[z])
            .separatedF(5, 0, wx.DB).a(" Loads=").f(9, 0, zh.L);
        for (int c = 1; c <= kLoadComponents; ++c)
            line.separatedF(9, 0, zh.ZCOMP[c]);
        out.writeLine(line);
    }
}

}  // namespace tarv
