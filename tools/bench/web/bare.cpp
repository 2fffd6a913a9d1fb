// The anchor of the page's first paint: a bare Emscripten page whose program draws one label,
// the title's word in the brush font and a button's caption in the gothic font, at the game's
// sizes, with the same fonts loaded first.

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

EM_JS(void, bare_label, (), {
  const label = document.createElement('div');
  label.className = 'label';
  label.innerHTML = '<div class="brush">ヴォルナ</div><div>はじめから</div>';
  document.getElementById('desk').append(label);
  requestAnimationFrame(() => setTimeout(() => performance.mark('volna-first-window')));
});

int main() {
  bare_label();
  return 0;
}
