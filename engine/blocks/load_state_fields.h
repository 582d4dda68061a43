#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "blocks/load_state.h"

namespace tarv {

// Walks every value of the load state: visit(name, first, count) is called once for each field
// with a pointer to its first value (const float* or const int32_t*) and its number of values;
// the members of ZHOUR and SHOUR are visited element by element as "ZHOUR.<member>" and
// "SHOUR.<member>". A field added to LOADSV is added here too: a test checks that the walk
// covers every byte of the state.
template <class Visit>
void forEachLoadStateValue(const LOADSV& s, Visit&& visit)
{
    auto field = [&visit](std::string_view name, const auto& f) {
        using T = std::remove_cvref_t<decltype(f)>;
        using E = std::remove_all_extents_t<T>;
        static_assert(std::is_same_v<E, float> || std::is_same_v<E, int32_t>);
        visit(name, reinterpret_cast<const E*>(&f), sizeof(T) / sizeof(E));
    };
    field("DetailLevel", s.DetailLevel); field("ZVOL", s.ZVOL);
    field("ZCAP", s.ZCAP); field("ZMCAP", s.ZMCAP); field("ZMFAC", s.ZMFAC); field("ZINFC", s.ZINFC); field("ZAENCL", s.ZAENCL);
    field("ZAMASS", s.ZAMASS); field("ZASUMR", s.ZASUMR); field("ZAWINT", s.ZAWINT);
    field("ZAWALL", s.ZAWALL); field("ZAEXT", s.ZAEXT); field("ZUAGL", s.ZUAGL); field("ZUAOP", s.ZUAOP);
    field("ZSHGCM", s.ZSHGCM); field("ZPERIM", s.ZPERIM); field("ZDLFR", s.ZDLFR); field("ZTSUP", s.ZTSUP);
    field("ZTSUPH", s.ZTSUPH); field("ZHCONV", s.ZHCONV); field("ZSHCNV", s.ZSHCNV);
    field("ECONLT", s.ECONLT); field("SPLCNV", s.SPLCNV); field("SPLRAD", s.SPLRAD);
    field("SCOSAZ", s.SCOSAZ); field("SSINAZ", s.SSINAZ); field("SGNDSR", s.SGNDSR);
    field("SGNDVR", s.SGNDVR); field("SGABS", s.SGABS); field("SCLASS", s.SCLASS); field("SLAG", s.SLAG);
    field("SEERAV", s.SEERAV); field("ZATOT", s.ZATOT); field("TGMEAN", s.TGMEAN); field("TGAMP", s.TGAMP);
    field("MCOLD", s.MCOLD); field("MSTART", s.MSTART); field("WKDFR", s.WKDFR); field("OLTKWH", s.OLTKWH);
    field("OLTKW", s.OLTKW); field("ELRATE", s.ELRATE); field("GSRATE", s.GSRATE); field("TCOMLO", s.TCOMLO);
    field("TCOMHI", s.TCOMHI); field("ICOMLO", s.ICOMLO); field("ICOMHI", s.ICOMHI); field("QPSEN", s.QPSEN);
    field("QPLAT", s.QPLAT); field("FANDIV", s.FANDIV); field("WALCST", s.WALCST); field("WINCST", s.WINCST);
    field("RUNHR", s.RUNHR); field("RUNMIN", s.RUNMIN); field("FACAZ", s.FACAZ); field("EMFAC", s.EMFAC);
    field("SCLMAX", s.SCLMAX); field("CFMMAX", s.CFMMAX); field("HTGDES", s.HTGDES); field("SHRRM", s.SHRRM);
    field("SHRCL", s.SHRCL); field("PKCLG", s.PKCLG); field("PKHTG", s.PKHTG); field("HTGCFM", s.HTGCFM);
    field("ECOHRS", s.ECOHRS);
    field("SYSCAP", s.SYSCAP); field("TZONE", s.TZONE); field("TZPREV", s.TZPREV); field("TMASS", s.TMASS);
    field("DPZONE", s.DPZONE); field("WZONE", s.WZONE); field("RHZONE", s.RHZONE); field("TMRT", s.TMRT);
    field("TOPER", s.TOPER); field("VENCFM", s.VENCFM); field("TZMEAN", s.TZMEAN); field("TSAHIS", s.TSAHIS);
    field("TSAAVG", s.TSAAVG); field("IHIS", s.IHIS); field("MONTH", s.MONTH); field("DAYTYP", s.DAYTYP);
    field("IHR", s.IHR); field("IDM", s.IDM); field("DAYCLD", s.DAYCLD); field("NOUSE", s.NOUSE);
    field("RHOW", s.RHOW); field("FINF", s.FINF); field("TEVAP", s.TEVAP); field("TMAIN", s.TMAIN);
    field("DTHW", s.DTHW); field("ROUTO", s.ROUTO); field("ROUTG", s.ROUTG); field("GINFR", s.GINFR);
    field("HINT", s.HINT); field("TGI", s.TGI); field("HRHEAT", s.HRHEAT); field("HRCOOL", s.HRCOOL);
    field("HRLITE", s.HRLITE); field("HRRECP", s.HRRECP); field("HRHW", s.HRHW); field("HRLTEQ", s.HRLTEQ);
    field("HRCOMP", s.HRCOMP); field("HRCLLD", s.HRCLLD); field("HRHTLD", s.HRHTLD);
    field("HRHTIN", s.HRHTIN); field("HRHTDS", s.HRHTDS); field("HRAIR", s.HRAIR); field("HRFAN", s.HRFAN);
    field("HRELEC", s.HRELEC); field("HRGAS", s.HRGAS); field("ZQTRAN", s.ZQTRAN); field("ZQGLAS", s.ZQGLAS);
    field("ZQWSOL", s.ZQWSOL); field("ZQOPQ", s.ZQOPQ); field("ZQROOF", s.ZQROOF); field("ZATSI", s.ZATSI);
    field("ZATSO", s.ZATSO); field("ZUAOPH", s.ZUAOPH);
    field("ZUAGLH", s.ZUAGLH); field("ZDAYIL", s.ZDAYIL); field("FACDIR", s.FACDIR); field("FACDIF", s.FACDIF);
    field("MONPRV", s.MONPRV); field("HRWGHT", s.HRWGHT); field("HRWGTM", s.HRWGTM);
    field("ISEASN", s.ISEASN); field("MHTLD", s.MHTLD); field("MHTEN", s.MHTEN); field("MHWEN", s.MHWEN);
    field("MCLLD", s.MCLLD); field("MCLKWH", s.MCLKWH); field("MOLKWH", s.MOLKWH); field("MLAKWH", s.MLAKWH);
    field("MFNKWH", s.MFNKWH); field("MSOLHT", s.MSOLHT); field("MPKGAS", s.MPKGAS); field("MPKEL", s.MPKEL);
    field("MSYSHR", s.MSYSHR); field("MCMPHR", s.MCMPHR); field("MELKWH", s.MELKWH); field("MGAS", s.MGAS);
    field("MELCST", s.MELCST); field("EERSUM", s.EERSUM); field("EERCNT", s.EERCNT);
    field("MDEMCH", s.MDEMCH); field("MGSCST", s.MGSCST); field("MBILL", s.MBILL); field("MCSTPA", s.MCSTPA);
    field("MSHF", s.MSHF); field("ZCOLDH", s.ZCOLDH); field("ZCOMFH", s.ZCOMFH); field("ZHOTH", s.ZHOTH);
    field("ZCOLDD", s.ZCOLDD); field("ZHOTD", s.ZHOTD); field("HOTTZ", s.HOTTZ); field("HOTMRT", s.HOTMRT);
    field("HOTOP", s.HOTOP); field("HOTRH", s.HOTRH); field("COLDTZ", s.COLDTZ); field("COLDMR", s.COLDMR);
    field("COLDOP", s.COLDOP); field("COLDRH", s.COLDRH); field("HOTDB", s.HOTDB); field("COLDDB", s.COLDDB);
    field("YPKEL", s.YPKEL); field("YPKGAS", s.YPKGAS); field("PKCLLD", s.PKCLLD); field("PKCLDB", s.PKCLDB);
    field("PKSHR", s.PKSHR); field("PKCCMP", s.PKCCMP); field("PKHTLD", s.PKHTLD); field("PKHTDB", s.PKHTDB);
    field("PKHCMP", s.PKHCMP); field("YHTCMP", s.YHTCMP); field("YCLCMP", s.YCLCMP);
    field("YHTCST", s.YHTCST); field("YHTSIT", s.YHTSIT); field("YHTSRC", s.YHTSRC);
    field("YCLCST", s.YCLCST); field("YCLKWH", s.YCLKWH); field("YHWCST", s.YHWCST);
    field("YHWSIT", s.YHWSIT); field("YHWSRC", s.YHWSRC); field("YLTKWH", s.YLTKWH);
    field("YEQKWH", s.YEQKWH); field("YDLSAV", s.YDLSAV); field("CLGFAC", s.CLGFAC); field("HTGDT", s.HTGDT);
    field("SEASPR", s.SEASPR); field("NHSEAS", s.NHSEAS); field("DAYELS", s.DAYELS);
    field("DAYGSS", s.DAYGSS); field("DAYELW", s.DAYELW); field("DAYGSW", s.DAYGSW);
    field("PKDELS", s.PKDELS); field("PKDGSS", s.PKDGSS); field("PKDELW", s.PKDELW);
    field("PKDGSW", s.PKDGSW); field("NEWSPK", s.NEWSPK); field("NEWWPK", s.NEWWPK); field("YHTLD", s.YHTLD);
    field("YHTEN", s.YHTEN); field("YHWEN", s.YHWEN); field("YCLLD", s.YCLLD); field("YSOLHT", s.YSOLHT);
    field("YFNKWH", s.YFNKWH); field("YGAS", s.YGAS); field("YELKWH", s.YELKWH); field("YELCST", s.YELCST);
    field("YDEMCH", s.YDEMCH); field("YCMPHR", s.YCMPHR); field("YSYSHR", s.YSYSHR);
    field("YPKSUM", s.YPKSUM); field("AVCLDH", s.AVCLDH); field("AVCMFH", s.AVCMFH);
    field("AVHOTH", s.AVHOTH); field("AVCLDD", s.AVCLDD); field("AVHOTD", s.AVHOTD);
    field("AVDISD", s.AVDISD);
    for (const ZoneHour& z : s.ZHOUR) {
        field("ZHOUR.tup", z.tup); field("ZHOUR.tbot", z.tbot); field("ZHOUR.N", z.N);
        field("ZHOUR.PL", z.PL); field("ZHOUR.PE", z.PE); field("ZHOUR.QLE", z.QLE);
        field("ZHOUR.QPS", z.QPS); field("ZHOUR.QPL", z.QPL); field("ZHOUR.CFMi", z.CFMi);
        field("ZHOUR.QIS", z.QIS); field("ZHOUR.QIL", z.QIL); field("ZHOUR.QLAT", z.QLAT);
        field("ZHOUR.Qconv", z.Qconv); field("ZHOUR.Qrad", z.Qrad); field("ZHOUR.Qair", z.Qair);
        field("ZHOUR.Qtot", z.Qtot); field("ZHOUR.Told", z.Told); field("ZHOUR.Tbal", z.Tbal);
        field("ZHOUR.G", z.G);
        field("ZHOUR.As", z.As); field("ZHOUR.Qm", z.Qm); field("ZHOUR.Q0", z.Q0); field("ZHOUR.Q", z.Q);
        field("ZHOUR.Vn", z.Vn); field("ZHOUR.L", z.L); field("ZHOUR.QVS", z.QVS); field("ZHOUR.QVT", z.QVT);
        field("ZHOUR.QVL", z.QVL); field("ZHOUR.Hint", z.Hint); field("ZHOUR.Tm0", z.Tm0);
        field("ZHOUR.pf", z.pf); field("ZHOUR.SUP", z.SUP); field("ZHOUR.fanKW", z.fanKW);
        field("ZHOUR.F", z.F); field("ZHOUR.cz", z.cz); field("ZHOUR.Mi", z.Mi); field("ZHOUR.Mp", z.Mp);
        field("ZHOUR.Ms", z.Ms); field("ZHOUR.Ma", z.Ma); field("ZHOUR.w", z.w);
        field("ZHOUR.evapDewPoint", z.evapDewPoint); field("ZHOUR.Wz", z.Wz); field("ZHOUR.Vz", z.Vz);
        field("ZHOUR.ZCOMP", z.ZCOMP); field("ZHOUR.freeCooling", z.freeCooling);
    }
    for (const SurfaceHour& h : s.SHOUR) {
        field("SHOUR.It", h.It); field("SHOUR.Tsi", h.Tsi); field("SHOUR.Tgi", h.Tgi);
        field("SHOUR.processed", h.processed);
    }
}

// The first value of the state that is not finite, as "NAME[index]"; empty when every value is.
inline std::string firstNonFinite(const LOADSV& s)
{
    std::string found;
    forEachLoadStateValue(s, [&found](std::string_view name, const auto* first, std::size_t count) {
        for (std::size_t k = 0; k < count && found.empty(); ++k)
            if (!std::isfinite(static_cast<double>(first[k])))
                found = std::string(name) + "[" + std::to_string(k) + "]";
    });
    return found;
}

}  // namespace tarv
