// Prints the golden scheme table: one line per seed, variant and brightness,
// then every role as ARGB hex in the order of the header line.
import * as m from '@material/material-color-utilities';

const seeds = ['FF00CCFF', 'FF6750A4', 'FFFF0000', 'FFFF9800', 'FFFFEB3B', 'FF4CAF50', 'FF009688',
               'FF1DA1F3', 'FF0000FF', 'FF9C27B0', 'FFE91E63', 'FF808080', 'FF0A0A14', 'FFF8F4EC'];
const variants = [m.SchemeTonalSpot, m.SchemeFidelity, m.SchemeMonochrome, m.SchemeNeutral, m.SchemeVibrant,
                  m.SchemeExpressive, m.SchemeContent, m.SchemeRainbow, m.SchemeFruitSalad];
const roles = ['primary', 'onPrimary', 'primaryContainer', 'onPrimaryContainer', 'primaryFixed',
  'primaryFixedDim', 'onPrimaryFixed', 'onPrimaryFixedVariant', 'secondary', 'onSecondary',
  'secondaryContainer', 'onSecondaryContainer', 'secondaryFixed', 'secondaryFixedDim', 'onSecondaryFixed',
  'onSecondaryFixedVariant', 'tertiary', 'onTertiary', 'tertiaryContainer', 'onTertiaryContainer',
  'tertiaryFixed', 'tertiaryFixedDim', 'onTertiaryFixed', 'onTertiaryFixedVariant', 'error', 'onError',
  'errorContainer', 'onErrorContainer', 'surface', 'onSurface', 'surfaceDim', 'surfaceBright',
  'surfaceContainerLowest', 'surfaceContainerLow', 'surfaceContainer', 'surfaceContainerHigh',
  'surfaceContainerHighest', 'onSurfaceVariant', 'outline', 'outlineVariant', 'shadow', 'scrim',
  'inverseSurface', 'inverseOnSurface', 'inversePrimary', 'surfaceTint'];
const hex = (argb) => (argb >>> 0).toString(16).toUpperCase().padStart(8, '0');

console.log(['seed', 'variant', 'brightness', ...roles].join(' '));
for (const seed of seeds) {
  variants.forEach((Scheme, index) => {
    for (const dark of [false, true]) {
      const scheme = new Scheme(m.Hct.fromInt(parseInt(seed, 16)), dark, 0.0);
      const values = roles.map((role) => hex(m.MaterialDynamicColors[role].getArgb(scheme)));
      console.log([seed, index, dark ? 'dark' : 'light', ...values].join(' '));
    }
  });
}
