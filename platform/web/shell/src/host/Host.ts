// Runs the game module in the page: the frame loop, the hand-over of view ops to the renderer, and
// the page's life cycle (visibility, leaving) as the engine's pause, focus and quit events.
//
// The loop sleeps when nothing is due. After every frame (and every call into the module) it asks
// the engine how many coming display frames need nothing (tv_sleep). None: it asks for the next
// animation frame. Some: it asks for no frame at all and sets a timer for the one that is due.
// Whenever it wakes (that timer, input, a service's answer, the page hiding) it first tells the
// engine how long it slept (tv_wake), which counts the quiet frames that passed exactly as running
// them would have, so game time and every timer of the game stay where display frames would have
// put them; the next frame's time is counted from the end of the last frame skipped.
import type { ThornvaleModule } from '../module';
import type { Renderer } from '../render/Renderer';

export type HostState = 'booting' | 'running' | 'stopped' | 'failed' | 'elsewhere';

// How far ahead the engine is asked: a sleep lasts 10 s at most.
const SLEEP_LIMIT_SECONDS = 10;
const DEFAULT_FRAME_MS = 1000 / 60;
// The save's path is prepared in the first idle moment after the start, and within this time
// however busy the page is: long before the first autosave, 30 s after the start.
const PREPARE_SAVE_WITHIN_MS = 10000;

export class Host {
  private state: HostState = 'booting';
  private lastFrame = -1;
  private nextDue = 0;
  private visible = document.visibilityState === 'visible';
  private rafId = 0;
  private rafPending = false;
  private sleepTimer = 0;
  private sleeping = false;
  // The first frame after the page shows again runs as it always did: one frame for all the time
  // hidden, which the engine caps.
  private resumed = false;
  // The display's frame, measured between animation frames.
  private frameMs = DEFAULT_FRAME_MS;
  private lastFrameWasAnimation = false;
  // The frame length the engine was told when the current sleep began.
  private sleepMs = DEFAULT_FRAME_MS;
  // The frames (counted as in `frames`) of the last two frames run that wrote ops.
  private opsFrame = -1;
  private opsFrameBefore = -1;
  // The page gave the engine something (input, a service's answer) since its last frame.
  private handedOver = false;
  private readonly visibilityListeners: ((visible: boolean) => void)[] = [];
  /** Life-cycle events sent to the engine, oldest first (the last 50), for diagnosis. */
  readonly lifecycle: string[] = [];
  /**
   * For diagnosis and the tests: the frames the engine passed (run or slept through), the seconds
   * of frame time they counted, the frames it ran, and the animation frames the loop asked for.
   */
  frames = 0;
  elapsed = 0;
  framesRun = 0;
  animationFrames = 0;
  /** Milliseconds the module took to boot (the record's load among them), and when the boot's screen was shown. */
  bootMs = 0;
  shownAt = 0;

  constructor(
    private readonly module: ThornvaleModule,
    private readonly renderer: Renderer,
  ) {}

  getState(): HostState {
    return this.state;
  }

  private setState(state: HostState): void {
    this.state = state;
    document.documentElement.dataset.thornvale = state;
    // The game's own first screen (or its failure) is there: the page's loading screen goes.
    if (state !== 'booting') document.getElementById('boot')?.remove();
  }

  /** Boots the game, shows its first screen and starts the frame loop. */
  boot(): void {
    const start = performance.now();
    if (!this.guard(() => this.module._tv_boot())) return;
    this.bootMs = performance.now() - start;
    this.flush();
    if (this.state === 'failed') return;
    this.shownAt = performance.now();
    this.setState('running');
    document.addEventListener('visibilitychange', () => this.onVisibility());
    window.addEventListener('pagehide', () => this.onPageHide());
    window.addEventListener('pageshow', (e) => {
      // A page restored from the back-forward cache was told to quit: start it afresh.
      if (e.persisted && this.state === 'stopped') location.reload();
    });
    this.schedule();
    this.prepareSaveWhenIdle();
  }

  /**
   * The browser compiles each function of the module at its first call, and the save's path is
   * first called by the first autosave, in a frame. Once the page is idle after the start the
   * module encodes the record once and drops it, so that frame finds the path compiled.
   */
  private prepareSaveWhenIdle(): void {
    const prepare = () => {
      if (this.state === 'running') this.guard(() => this.module._tv_prepare_save());
    };
    if (typeof requestIdleCallback === 'function') requestIdleCallback(prepare, { timeout: PREPARE_SAVE_WITHIN_MS });
    else setTimeout(prepare, PREPARE_SAVE_WITHIN_MS / 10);
  }

  /**
   * Calls into the module outside a frame (input, services' answers, life cycle) and applies any
   * ops the call produced right away: a hidden page gets no frames to show them in.
   */
  call(fn: (m: ThornvaleModule) => void): void {
    if (this.state !== 'running') return;
    this.wake(performance.now());
    this.handedOver = true;
    if (!this.guard(() => fn(this.module))) return;
    this.flush();
    this.schedule();
  }

  /** Applies the ops waiting in the module, if any. */
  flush(): void {
    const size = this.module._tv_ops_size();
    if (size === 0) return;
    this.applyOps(this.module._tv_ops(), size);
  }

  private applyOps(ptr: number, size: number): void {
    // A copy: applying ops can fire focus events that call back into the module, which then
    // reuses this buffer.
    const bytes = this.module.HEAPU8.slice(ptr, ptr + size);
    if (!this.renderer.apply(bytes)) this.fail();
  }

  private requestFrame(): void {
    if (this.rafPending) return;
    this.rafPending = true;
    this.rafId = requestAnimationFrame((t) => this.onAnimationFrame(t));
  }

  private onAnimationFrame(now: number): void {
    this.rafPending = false;
    if (this.state !== 'running') return;
    this.animationFrames++;
    // Below the display's rate the engine's target decides: frames in between are skipped.
    const target = this.module._tv_target_frame_rate();
    if (target > 0) {
      const interval = 1000 / target;
      // A millisecond early still counts: display frames do not come exactly on time.
      if (this.lastFrame >= 0 && now < this.nextDue - 1) {
        this.requestFrame();
        return;
      }
      // Keep the average rate; after a stall (or at the first frame) count again from now.
      const behind = this.lastFrame < 0 || now - this.nextDue > interval;
      this.nextDue = behind ? now + interval : this.nextDue + interval;
    }
    const gap = now - this.lastFrame;
    // Two animation frames in a row measure the display.
    if (this.lastFrameWasAnimation && gap > 3 && gap < 50) this.frameMs += (gap - this.frameMs) * 0.1;
    this.lastFrameWasAnimation = true;
    this.runFrame(now);
  }

  private onTimer(): void {
    this.sleepTimer = 0;
    if (this.state !== 'running') return;
    this.lastFrameWasAnimation = false;
    this.runFrame(performance.now());
  }

  private runFrame(now: number): void {
    this.wake(now);
    this.resumed = false;
    this.handedOver = false;
    const dt = this.lastFrame < 0 ? 0 : Math.max(0, now - this.lastFrame) / 1000;
    this.lastFrame = now;
    let ptr = 0;
    if (!this.guard(() => (ptr = this.module._tv_frame(dt)))) return;
    this.frames++;
    this.framesRun++;
    this.elapsed += dt;
    const size = this.module._tv_ops_size();
    if (size > 0) {
      this.opsFrameBefore = this.opsFrame;
      this.opsFrame = this.frames;
      this.applyOps(ptr, size);
    }
    this.schedule();
  }

  /** Asks for the next animation frame, or sleeps until the engine has something due. */
  private schedule(): void {
    if (this.state !== 'running' || this.sleeping) return;
    // Hidden, the page gets no animation frames until it shows again, as before; a shown page's
    // first frame is an animation frame too.
    if (!this.visible || this.resumed || this.lastFrame < 0) {
      this.requestFrame();
      return;
    }
    let quiet = 0;
    const frameSeconds = this.frameMs / 1000;
    const limit = Math.ceil(SLEEP_LIMIT_SECONDS / frameSeconds);
    if (!this.guard(() => (quiet = this.module._tv_sleep(frameSeconds, limit)))) return;
    if (quiet <= 0) {
      // An animation frame makes the page render even when the frame changes nothing, so only
      // input (answered in the frame it is shown in) and something that changes every frame (its
      // last two frames wrote ops) ask for one. Any other frame due next runs on a timer: a tap's
      // touch ends in the frames after it, and two timers of the game often fall in neighbouring
      // frames, mostly with nothing to show; what they do show is rendered at the next display
      // frame as it would have been.
      const moving = this.opsFrame === this.frames && this.opsFrameBefore === this.frames - 1;
      if (!this.handedOver && !moving) {
        this.sleepTimer = window.setTimeout(() => this.onTimer(), this.frameMs);
        this.sleeping = true;
        this.sleepMs = this.frameMs;
        return;
      }
      this.requestFrame();
      return;
    }
    if (this.rafPending) {
      cancelAnimationFrame(this.rafId);
      this.rafPending = false;
    }
    this.sleeping = true;
    this.sleepMs = this.frameMs;
    const due = this.lastFrame + (quiet + 1) * this.frameMs;
    this.sleepTimer = window.setTimeout(() => this.onTimer(), Math.max(0, due - performance.now()));
  }

  /** Ends a sleep: the quiet frames that passed are counted as run. */
  private wake(now: number): void {
    if (!this.sleeping) return;
    this.sleeping = false;
    if (this.sleepTimer) {
      clearTimeout(this.sleepTimer);
      this.sleepTimer = 0;
    }
    let skipped = 0;
    if (!this.guard(() => (skipped = this.module._tv_wake(Math.max(0, now - this.lastFrame) / 1000)))) return;
    this.lastFrame += skipped * this.sleepMs;
    this.frames += skipped;
    this.elapsed += (skipped * this.sleepMs) / 1000;
  }

  private send(event: string, fn: (m: ThornvaleModule) => void): void {
    this.lifecycle.push(event);
    if (this.lifecycle.length > 50) this.lifecycle.shift();
    this.call(fn);
  }

  private onVisibility(): void {
    const visible = document.visibilityState === 'visible';
    if (visible === this.visible) return;
    this.visible = visible;
    if (visible) this.resumed = true;
    if (!visible) {
      this.send('pause:true', (m) => m._tv_pause(1));
      this.send('focus:false', (m) => m._tv_focus(0));
    } else {
      this.send('pause:false', (m) => m._tv_pause(0));
      this.send('focus:true', (m) => m._tv_focus(1));
    }
    for (const fn of this.visibilityListeners) fn(visible);
  }

  /** Called after the engine heard of a change of the page's visibility. */
  onVisibilityChanged(fn: (visible: boolean) => void): void {
    this.visibilityListeners.push(fn);
  }

  private onPageHide(): void {
    if (this.state !== 'running') return;
    this.send('quit', (m) => m._tv_quit());
    this.stop('stopped');
  }

  /** The game moved to another tab: this one stops and calls into the module no more. */
  giveWay(): void {
    if (this.state === 'running') this.stop('elsewhere');
  }

  private stop(state: HostState): void {
    cancelAnimationFrame(this.rafId);
    this.rafPending = false;
    clearTimeout(this.sleepTimer);
    this.sleepTimer = 0;
    this.sleeping = false;
    this.setState(state);
  }

  private fail(): void {
    this.stop('failed');
  }

  private guard(fn: () => void): boolean {
    try {
      fn();
      return true;
    } catch (e) {
      console.error('Thornvale: the game stopped with an error.', e);
      this.fail();
      return false;
    }
  }
}
